#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Layer.h"

class Component;

enum class Keep { WorldPose, LocalPose };
enum class Include { ActiveOnly, Inactive };

// A node of the scene tree: a name, a pose, children and components. The tree owns it; everyone else holds a Ref.
class SceneObject final : public Trackable {
 public:
  // An empty, active object under `parent`, or at the top of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  SceneObject();
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  // A copy of this object and all below it, with the same name and local pose, under `parent` or at the top of the
  // active scene. Listed fields are copied and inner references remapped; then the creation hooks run.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  void Destroy();  // at the end of the frame
  void DestroyNow();
  void KeepAcrossScenes();

  // Activity
  void SetActive(bool active);
  bool IsActiveSelf() const { return m_isActiveSelf; }
  bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }

  // Hierarchy
  SceneObject* Parent() const;
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  SceneObject& Child(int index) const;
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const SceneObject& ancestor) const;            // also true of itself
  SceneObject* FindChild(std::string_view path) const;         // "bow/string"; inactive ones too
  SceneObject* FindDescendant(std::string_view wanted) const;  // by name, depth first; inactive ones too
  std::string Path() const;
  void SetLayerRecursively(Layer newLayer);

  // Pose, relative to the parent
  Vec3 LocalPosition() const { return m_position; }
  Quat LocalRotation() const { return m_rotation; }
  Vec3 LocalEulerAngles() const;
  Vec3 LocalScale() const { return m_scale; }
  Mat4 LocalMatrix() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEulerAngles(Vec3 angles);
  void SetLocalScale(Vec3 scale);
  // Where a widget layout has put the object. The local position counts from there, so the two never fight.
  Vec2 LayoutOrigin() const { return m_layoutOrigin; }
  void SetLayoutOrigin(Vec2 origin);

  // Pose, in the world
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  Vec3 WorldScale() const;
  Vec3 Right() const;
  Vec3 Up() const;
  Vec3 Forward() const;
  const Mat4& WorldMatrix() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(Vec3 angles);
  void LookAt(Vec3 point, Vec3 up = kUp);
  Vec3 ToWorldPoint(Vec3 local) const;
  Vec3 ToLocalPoint(Vec3 world) const;

  // Counters for caches. The first moves with this object's world pose; the second with any change of local pose,
  // activity, hierarchy or components in this object or below it, or of what a component there shows (a widget's look
  // or size); an object put into a tree never takes up the version of one that was there.
  uint32_t PoseVersion() const;
  uint32_t TreeVersion() const { return m_treeVersion; }

  // Components. Searches begin with this object; T may be an interface.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindHere(&Cast<T>));
  }
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(FindAbove(&Cast<T>));
  }
  template <class T>
  T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
    return static_cast<T*>(FindBelow(&Cast<T>, include));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    std::vector<T*> all;
    for (void* found : FindAllBelow(&Cast<T>, include)) all.push_back(static_cast<T*>(found));
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  Component& Attach(std::unique_ptr<Component> component);

  // Calls the method of that name on each component that lists it in MESSAGES. An inactive object hears nothing.
  // True when some component took it.
  bool SendMessage(std::string_view method, const std::any& argument = {});

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

 private:
  friend class Component;
  friend class World;

  using Caster = void* (*)(Component*);
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  void* FindHere(Caster cast) const;
  void* FindAbove(Caster cast) const;
  void* FindBelow(Caster cast, Include include) const;
  std::vector<void*> FindAllBelow(Caster cast, Include include) const;

  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  std::vector<Component*> ComponentsOfTree() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void ExpireTree();
  void OnPoseChanged();
  void MarkPoseStale();
  void MarkTreeChanged();

  SceneObject* m_parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec3 m_position{0};
  Quat m_rotation{1, 0, 0, 0};
  Vec3 m_scale{1};
  Vec2 m_layoutOrigin{0};
  mutable Mat4 m_worldMatrix{1};
  mutable uint32_t m_poseVersion = 0;
  mutable bool m_isPoseStale = true;
  uint32_t m_treeVersion = 1;
  bool m_isActiveSelf = true;
  bool m_isActiveInHierarchy = false;  // never true in a template, which belongs to no scene
  bool m_isScene = false;              // the hidden parent of a scene's top objects
  bool m_isDying = false;
};
