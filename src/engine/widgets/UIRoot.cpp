/*
 * Fits a tree of widgets to the screen, converts points between screen and widgets, and lays the
 * tree out when something has changed. A frame task updates the enabled roots, and the conversions
 * to and from an object's space update its root first, so they don't read stale places. The roots
 * share one list of changed widgets: each takes out its own and puts back the rest. A change that
 * can't be handled locally turns into a layout of the whole screen.
 */
#include "engine/widgets/UIRoot.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/LayoutBox.h"

namespace {

const Vec2 kLeastSize(720, 1280);
constexpr float kWorldHeight = 2;
constexpr float kViewDepth = 10;  // in world units, before and behind the widgets

float UnitsPerPixel() {
  const Vec2 needed = kLeastSize / Screen::Size();
  return std::max(needed.x, needed.y);
}

void LayOutRoots() {
  for (UIRoot* root : Roster<UIRoot>::Members()) root->UpdateLayout();
}

const FrameTask kTask(FrameTask::Layout, &LayOutRoots);

}  // namespace

UIRoot* UIRoot::Of(const SceneObject& object) { return object.GetComponentInParent<UIRoot>(); }

std::vector<UIRoot*> UIRoot::All() {
  std::vector<UIRoot*> roots = Roster<UIRoot>::Members();
  // The sort is stable, so roots whose cameras have equal depth keep their roster order.
  std::ranges::stable_sort(roots, {}, [](const UIRoot* root) { return root->GetCamera().depth; });
  return roots;
}

bool UIRoot::IsParked(const SceneObject& object) {
  constexpr float kFarAway = 50000;
  const UIRoot* root = Of(object);
  // Measured in the root's own units, and in the plane only; depth doesn't count.
  return root && glm::length(Vec2(root->Node().ToLocalPoint(object.Position()))) > kFarAway;
}

Camera& UIRoot::GetCamera() const { return *m_ownCamera; }

Vec2 UIRoot::Size() const { return Screen::Size() * UnitsPerPixel(); }
Vec2 UIRoot::FromScreen(Vec2 point) const { return (point - Screen::Size() / 2.f) * UnitsPerPixel(); }
Vec2 UIRoot::ToScreen(Vec2 point) const { return point / UnitsPerPixel() + Screen::Size() / 2.f; }

Vec2 UIRoot::ScreenToLocal(const SceneObject& object, Vec2 point) {
  UIRoot* root = Of(object);
  if (!root) return point;
  root->UpdateLayout();
  return object.ToLocalPoint(root->Node().ToWorldPoint(Vec3(root->FromScreen(point), 0)));
}

Vec2 UIRoot::LocalToScreen(const SceneObject& object, Vec2 point) {
  UIRoot* root = Of(object);
  if (!root) return point;
  root->UpdateLayout();
  return root->ToScreen(root->Node().ToLocalPoint(object.ToWorldPoint(Vec3(point, 0))));
}

void UIRoot::UpdateLayout() {
  if (!Node().IsActiveInHierarchy()) return;
  // Fitting raises the layout version, so a new screen size gets past the early return below.
  if (m_fittedSize != Size()) FitToScreen();
  const uint32_t version = WidgetChanges::Current().layout;
  // Noted before the work starts, so a nested call at the same version returns at once.
  const uint32_t last = std::exchange(m_laidVersion, version);
  if (last == version) return;

  LayoutChanges& changes = LayoutChanges::Current().CatchUp();
  bool isWhole = last < changes.wholeSince;
  // Each change is taken by the screen that shows it; one that no screen shows has nothing to lay out.
  std::vector<Ref<Widget>> others;
  // The list is emptied before the loop, so changes noted during the layout land in a fresh list
  // and don't disturb this walk.
  for (const Ref<Widget>& changed : std::exchange(changes.measured, {})) {
    Widget* widget = changed.Get();
    if (!widget || !widget->Node().IsActiveInHierarchy()) continue;
    if (Of(widget->Node()) != this) {
      others.push_back(changed);
    } else if (!isWhole) {
      // Once a local layout fails, the root's remaining changes need no layout of their own,
      // because the whole screen is laid out below.
      isWhole = !LayoutBox::LayOutAround(*widget, Node(), m_fittedSize);
    }
  }
  // Goes in front of whatever was noted meanwhile, which keeps the older changes first.
  changes.measured.insert(changes.measured.begin(), others.begin(), others.end());
  if (isWhole) {
    m_wholeVersion = version;
    LayoutBox::LayOutScreen(Node(), m_fittedSize);
  }
}

void UIRoot::OnCreate() {
  Node().layer = Layer::UI;
  // A root that already has its camera keeps it.
  if (!m_ownCamera) {
    SceneObject& eye = SceneObject::Create("UICamera", &Node());
    Camera& camera = eye.AddComponent<Camera>();
    camera.depth = m_depth;
    camera.clear = Camera::Clear::Depth;
    camera.layers = LayerMask::Only(Layer::UI);
    camera.orthographic = true;
    camera.orthographicSize = kWorldHeight / 2;
    // The camera sits in the plane of the widgets, so its near side has to lie behind it for
    // widgets on both sides to be seen.
    camera.nearClip = -kViewDepth;
    camera.farClip = kViewDepth;
    eye.AddComponent<Canvas>();
    m_ownCamera = camera;
  }
  FitToScreen();
}

void UIRoot::OnEnable() { Roster<UIRoot>::Join(*this); }
void UIRoot::OnDisable() { Roster<UIRoot>::Leave(*this); }

void UIRoot::FitToScreen() {
  m_fittedSize = Size();
  const float scale = kWorldHeight / m_fittedSize.y;
  Node().SetLocalScale(Vec3(scale));
  // Undoes the scale that the camera inherits as a child. At a height of 1280 the root is scaled
  // by 2 / 1280 and the camera by 640, which leaves it at 1.
  if (m_ownCamera) m_ownCamera->Node().SetLocalScale(Vec3(1 / scale));
  ++WidgetChanges::Current().layout;
}
