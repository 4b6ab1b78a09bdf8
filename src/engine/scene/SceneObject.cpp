/*
 * Keeps the tree of scene objects, in which each parent owns its children and components. A change
 * of pose marks cached world matrices stale downwards and stamps a new tree version upwards; the
 * matrices are rebuilt when next read. A change of activity settles the flags of the whole subtree
 * before hooks run. Hooks may change the tree, so the code that calls them walks lists taken
 * beforehand, or checks its place again at each step. Destruction runs the hooks first, and only
 * then expires the tree and hands it to World.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "base/Text.h"
#include "engine/scene/runtime/CopyTree.h"
#include "engine/scene/runtime/Guard.h"
#include "engine/scene/runtime/World.h"

namespace {

// A flattened parent must not fill its children with infinities.
Vec3 Divide(Vec3 value, Vec3 by) { return glm::mix(value / by, value, glm::equal(by, Vec3(0))); }

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  // The scene is itself a hidden object, so even a top object has an m_parent, though Parent()
  // reports none.
  SceneObject& object = (parent ? *parent : World::Get().ActiveScene()).Adopt(std::make_unique<SceneObject>());
  object.name = std::move(name);
  object.layer = object.m_parent->layer;
  object.RefreshActivity();
  return object;
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
  // Adoption comes before the refresh because activity depends on the parent.
  SceneObject& copy = (parent ? *parent : World::Get().ActiveScene()).Adopt(CopyTree(*this));
  copy.RefreshActivity();
  return copy;
}

void SceneObject::Destroy() { World::Get().Condemn(*this); }

void SceneObject::DestroyNow() {
  // The exchange makes a second call return at once, such as one from a hook of this very
  // destruction.
  if (!m_parent || std::exchange(m_isDying, true)) return;
  // With m_isDying set, the whole tree now counts as inactive, so hooks are synced before any
  // component is retired.
  RefreshActivity();
  // A destroy hook may rescue an object from this tree, or put another into it.
  for (bool isDone = false; !isDone;) {
    isDone = true;
    for (Component* component : ComponentsOfTree()) {
      // The list is a snapshot, and an earlier hook may have retired this component or moved its
      // object out. Passes repeat until one retires nothing, which also catches objects that hooks
      // put in.
      if (component->m_isRetired || !component->Node().IsWithin(*this)) continue;
      component->Retire();
      isDone = false;
    }
  }
  ExpireTree();
  // Detach takes ownership from the parent and Bury receives it, so the object is not deleted in
  // the middle of its own method.
  World::Get().Bury(Detach());
}

// Until now only the root of the tree was marked as dying, which is why hooks could still move a
// descendant out. From here on SetParent ignores them all.
void SceneObject::ExpireTree() {
  m_isDying = true;
  Expire();
  for (const auto& component : m_components) component->Expire();
  for (const auto& child : m_children) child->ExpireTree();
}

void SceneObject::KeepAcrossScenes() { SetParent(&World::Get().LastingScene()); }

void SceneObject::SetActive(bool active) {
  if (std::exchange(m_isActiveSelf, active) == active) return;
  // Needed here because under an inactive parent the effective activity stays false, yet this
  // object's own flag did change.
  MarkTreeChanged();
  RefreshActivity();
}

// All flags change first, so that every hook sees the whole tree in its new state.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->SyncHooks();
}

// Stops where the effective activity stays the same, since all below depends on it: when a parent
// is switched off, a child that was already off is skipped with its whole subtree. A scene root
// always passes the walk on to its children.
void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = m_isActiveSelf && !m_isDying && (m_isScene || (m_parent && m_parent->m_isActiveInHierarchy));
  if (std::exchange(m_isActiveInHierarchy, active) == active && !m_isScene) return;
  for (const auto& component : m_components) affected.push_back(component.get());
  for (const auto& child : m_children) child->SpreadActivity(affected);
}

// Hides the scene root. The world pose methods go by this, so the root's own pose has no effect on
// top objects.
SceneObject* SceneObject::Parent() const { return m_parent && !m_parent->m_isScene ? m_parent : nullptr; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (m_isDying) return;
  if (!parent) {
    // Null means the top of the scene that the object is in, so climb to its hidden root.
    for (parent = m_parent; parent && !parent->m_isScene;) parent = parent->m_parent;
  }
  if (parent == m_parent) return;
  // A parent inside this object's own tree would close a cycle, and an object without a parent has
  // no owner to be detached from.
  if (!parent || !m_parent || parent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot be moved there");
  if (!parent->IsAlive()) return DestroyNow();

  // The world pose has to be read while the old parent is still in place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // The origin belonged to the old parent's layout. It is cleared before SetPosition, which
  // subtracts it; Adopt marks the pose stale.
  m_layoutOrigin = {};
  parent->Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scale of 2 becomes 3 locally; on an axis where the parent
    // has 0 it stays 6.
    SetLocalScale(Divide(scale, parent->WorldScale()));
  }
  for (Component* component : ComponentsOfTree()) {
    if (component->m_isCreated) Guard(*component, "OnParentChanged", [&] { component->OnParentChanged(); });
  }
  // Activity follows last, so OnParentChanged is called before the flags are adjusted to the new
  // parent.
  RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  // Set before OnPoseChanged, so that the new tree version climbs to the new ancestors.
  child->m_parent = this;
  child->OnPoseChanged();
  return *m_children.emplace_back(std::move(child));
}

// Needs a parent. The old ancestors are stamped while m_parent still leads to them, and the
// pointer is moved out before the erase, which then removes only an empty slot.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  MarkTreeChanged();
  const auto held = m_parent->m_children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*held);
  std::exchange(m_parent, nullptr)->m_children.erase(held);
  return self;
}

// An index out of range throws, and so does a negative one, which turns into a huge unsigned
// number.
SceneObject& SceneObject::Child(int index) const { return *m_children.at(index); }

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!m_parent) return;
  SceneObject& parent = *m_parent;
  std::unique_ptr<SceneObject> self = Detach();
  // Restored directly, without Adopt, because a new order leaves the pose alone and Detach has
  // already stamped the tree. The index counts among the remaining siblings: in A B C, moving A to
  // 1 gives B A C, and 9 puts it last.
  m_parent = &parent;
  parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::string_view first = Text::TakeUntil(path, '/');
  for (const auto& child : m_children) {
    if (child->name != first) continue;
    // For "bow/string", a "bow" without a "string" does not end the search; the next sibling named
    // "bow" is tried.
    if (SceneObject* found = path.empty() ? child.get() : child->FindChild(path)) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
  for (const auto& child : m_children) {
    if (SceneObject* found = child->name == wanted ? child.get() : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void SceneObject::SetLayerRecursively(Layer newLayer) {
  layer = newLayer;
  for (const auto& child : m_children) child->SetLayerRecursively(newLayer);
}

Vec3 SceneObject::LocalEulerAngles() const { return Math::EulerAngles(m_rotation); }

Mat4 SceneObject::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(m_rotation);
  // Scaling the columns applies the scale before the rotation; the translation comes last.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= m_scale[axis];
  matrix[3] = Vec4(m_position + Vec3(m_layoutOrigin, 0), 1);
  return matrix;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_position, position) != position) OnPoseChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (rotation == m_rotation) return;
  const Quat unit = glm::normalize(rotation);
  // Compares again after normalizing, as (2, 0, 0, 0) differs from a held identity but normalizes
  // to it.
  if (std::exchange(m_rotation, unit) != unit) OnPoseChanged();
}

void SceneObject::SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Math::Euler(angles)); }

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_scale, scale) != scale) OnPoseChanged();
}

void SceneObject::SetLayoutOrigin(Vec2 origin) {
  if (std::exchange(m_layoutOrigin, origin) != origin) OnPoseChanged();
}

Vec3 SceneObject::Position() const { return WorldMatrix()[3]; }
Quat SceneObject::Rotation() const { return Parent() ? m_parent->Rotation() * m_rotation : m_rotation; }
Vec3 SceneObject::EulerAngles() const { return Math::EulerAngles(Rotation()); }
// Multiplies axis by axis and leaves rotations between the levels out of account.
Vec3 SceneObject::WorldScale() const { return Parent() ? m_parent->WorldScale() * m_scale : m_scale; }
Vec3 SceneObject::Right() const { return Rotation() * kRight; }
Vec3 SceneObject::Up() const { return Rotation() * kUp; }
Vec3 SceneObject::Forward() const { return Rotation() * kForward; }

const Mat4& SceneObject::WorldMatrix() const {
  // Rebuilding an object first refreshes its ancestors below the scene root. Thus no fresh object
  // there sits under a stale one, which is what lets MarkPoseStale stop early.
  if (std::exchange(m_isPoseStale, false)) {
    m_worldMatrix = Parent() ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    ++m_poseVersion;
  }
  return m_worldMatrix;
}

void SceneObject::SetPosition(Vec3 position) {
  // LocalMatrix adds the layout origin, so it comes off here. With an unrotated, unscaled parent
  // at x = 10 and an origin of 3, world x = 15 is stored as 2.
  SetLocalPosition((Parent() ? m_parent->ToLocalPoint(position) : position) - Vec3(m_layoutOrigin, 0));
}

void SceneObject::SetRotation(const Quat& rotation) {
  // The conjugate is the inverse only for unit quaternions, hence the normalizing in
  // SetLocalRotation.
  SetLocalRotation(Parent() ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetEulerAngles(Vec3 angles) { SetRotation(Math::Euler(angles)); }

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(Math::LookRotation(point - Position(), up));
}

Vec3 SceneObject::ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }

Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
  const Vec3 inParent = Parent() ? m_parent->ToLocalPoint(world) : world;
  // Undoes translation, rotation and scale in that order, after the parents have undone theirs.
  // Unrotated at x = 10 with scale 2, world x = 16 gives 3.
  return Divide(glm::conjugate(m_rotation) * (inParent - m_position - Vec3(m_layoutOrigin, 0)), m_scale);
}

uint32_t SceneObject::PoseVersion() const {
  // The counter moves only on a rebuild, so one is forced if due. Several changes between two
  // reads count as one.
  WorldMatrix();
  return m_poseVersion;
}

void SceneObject::OnPoseChanged() {
  MarkPoseStale();
  MarkTreeChanged();
}

void SceneObject::MarkPoseStale() {
  if (std::exchange(m_isPoseStale, true)) return;  // then all below is stale too
  for (const auto& child : m_children) child->MarkPoseStale();
}

// Each change takes a number of its own, so that an object made where another was, even with as many changes, never
// reads as that one.
void SceneObject::MarkTreeChanged() {
  static std::atomic<uint32_t> last = 1;
  // The first change gets 2, so it differs from the 1 that untouched objects start with.
  const uint32_t version = last.fetch_add(1, std::memory_order_relaxed) + 1;
  for (SceneObject* object = this; object; object = object->m_parent) object->m_treeVersion = version;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // Refers to the component and not to its slot, so it stays valid if a hook attaches more and the
  // vector grows.
  Component& attached = *m_components.emplace_back(std::move(component));
  attached.m_node = this;
  MarkTreeChanged();
  if (m_isActiveInHierarchy) attached.SyncHooks();
  return attached;
}

bool SceneObject::SendMessage(std::string_view method, const std::any& argument) {
  if (!m_isActiveInHierarchy) return false;
  bool wasTaken = false;
  // Goes by index because a handler may attach components and move the vector's storage. It ends
  // when a handler destroys this object.
  for (size_t i = 0; i < m_components.size() && IsAlive(); ++i) {
    Component& component = *m_components[i];
    // A fresh call for each component lets several of them take the same message.
    NamedCall call(method, argument);
    Guard(component, method, [&] { component.Receive(call); });
    wasTaken |= call.WasTaken();
  }
  return wasTaken;
}

// The pointer is to the T part of the component, so it may only be cast back to the same T.
void* SceneObject::FindHere(Caster cast) const {
  for (const auto& component : m_components) {
    if (void* found = cast(component.get())) return found;
  }
  return nullptr;
}

void* SceneObject::FindAbove(Caster cast) const {
  void* found = FindHere(cast);
  return found || !m_parent ? found : m_parent->FindAbove(cast);
}

void* SceneObject::FindBelow(Caster cast, Include include) const {
  // Nothing below an inactive object can be active, so the whole branch is skipped.
  if (include == Include::ActiveOnly && !m_isActiveInHierarchy) return nullptr;
  void* found = FindHere(cast);
  for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->FindBelow(cast, include);
  return found;
}

std::vector<void*> SceneObject::FindAllBelow(Caster cast, Include include) const {
  std::vector<void*> all;
  for (Component* component : ComponentsOfTree()) {
    if (include == Include::ActiveOnly && !component->Node().m_isActiveInHierarchy) continue;
    if (void* found = cast(component)) all.push_back(found);
  }
  return all;
}

std::vector<Component*> SceneObject::ComponentsOfTree() const {
  std::vector<Component*> all;
  // The lambda receives itself as an argument in order to recurse. Components come out parents
  // before children.
  const auto gather = [&all](const auto& self, const SceneObject& object) -> void {
    for (const auto& component : object.m_components) all.push_back(component.get());
    for (const auto& child : object.m_children) self(self, *child);
  };
  gather(gather, *this);
  return all;
}
