#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "base/Delegate.h"
#include "engine/scene/Field.h"
#include "engine/scene/NamedCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"

// Makes a class known to the content files, with the fields that they may fill. Write it last in the class.
#define COMPONENT(Class, Base, ...)                                                                           \
 public:                                                                                                      \
  using Self = Class;                                                                                         \
  using Super = Base;                                                                                         \
  std::string_view ClassName() const override { return #Class; }                                              \
  bool IsA(std::string_view className) const override { return className == #Class || Base::IsA(className); } \
  void ListFields(FieldList& fieldList) override {                                                            \
    Base::ListFields(fieldList);                                                                              \
    VisitNamed(fieldList, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                           \
  }                                                                                                           \
                                                                                                              \
 private:                                                                                                     \
  static inline const ComponentClass kComponentClass { #Class, &ComponentClass::Make < Class> }

// The methods that clip events and SendMessage may call by name; each takes one argument or none. Follows COMPONENT.
#define MESSAGES(...)                          \
 public:                                       \
  void Receive(NamedCall& call) override {     \
    MESSAGES_SCAN(MESSAGES_OFFER(__VA_ARGS__)) \
    Super::Receive(call);                      \
  }                                            \
  static_assert(true)
#define MESSAGES_OFFER(method, ...)         \
  call.Offer(this, #method, &Self::method); \
  __VA_OPT__(MESSAGES_AGAIN MESSAGES_PARENS(__VA_ARGS__))
#define MESSAGES_AGAIN() MESSAGES_OFFER
#define MESSAGES_PARENS ()
#define MESSAGES_SCAN(...) MESSAGES_SCAN4(MESSAGES_SCAN4(MESSAGES_SCAN4(MESSAGES_SCAN4(__VA_ARGS__))))
#define MESSAGES_SCAN4(...) MESSAGES_SCAN1(MESSAGES_SCAN1(MESSAGES_SCAN1(MESSAGES_SCAN1(__VA_ARGS__))))
#define MESSAGES_SCAN1(...) __VA_ARGS__

// The register of component classes, filled by COMPONENT.
class ComponentClass {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ComponentClass(std::string_view name, Factory factory);

  static bool Exists(std::string_view name);
  // Null for an unknown or an abstract class.
  static std::unique_ptr<Component> Create(std::string_view name);

  template <class T>
  static std::unique_ptr<Component> Make() {
    // Not make_unique: a unique_ptr<T> for every class in every file that sees it slows the build noticeably.
    if constexpr (requires { new T; }) return std::unique_ptr<Component>(new T);
    return nullptr;
  }
};

// One piece of behaviour on a scene object. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Trackable {
 public:
  Component();
  Component(const Component&) = delete;
  virtual ~Component();

  SceneObject& Node() const { return *m_node; }
  template <class T>
  T* GetComponent() const {
    return m_node->GetComponent<T>();
  }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_enabled && m_node->IsActiveInHierarchy(); }
  void DestroyComponent();  // at the end of the frame; the object stays

  // A sequence runs up to its first wait inside this call. It dies when the object is deactivated, and does not start
  // on an inactive one. One that is stopped from inside finishes its step.
  SequenceHandle StartSequence(Sequence sequence);
  SequenceHandle StartSequence(std::string_view name, Sequence sequence);
  void StopSequence(std::string_view name);
  void StopAllSequences();

  // Invoke(&Shooter::IvkHideArrow, 0.2f). Never inline, on scaled time, at most once a frame, active or not.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Invoke({static_cast<T*>(this), method}, delay);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float interval) {
    InvokeRepeating({static_cast<T*>(this), method}, delay, interval);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvoke({static_cast<T*>(this), method});
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsInvoking({static_cast<T*>(const_cast<Component*>(this)), method});
  }
  void Invoke(Delegate<void()> call, float delay);
  void InvokeRepeating(Delegate<void()> call, float delay, float interval);
  void CancelInvoke(const Delegate<void()>& call);
  void CancelAllInvokes();
  bool IsInvoking(const Delegate<void()>& call) const;

  // Written by COMPONENT and MESSAGES.
  virtual std::string_view ClassName() const { return "Component"; }
  virtual bool IsA(std::string_view className) const { return className == "Component"; }
  virtual void ListFields(FieldList& fieldList);
  virtual void Receive(NamedCall&) {}

  // Once, on a template whose fields are all wired. Throw to refuse it; the loader adds the file and the line.
  virtual void Validate() const {}

 protected:
  virtual void OnCreate() {}  // when the object is first active, enabled or not; parents before children
  virtual void OnEnable() {}
  virtual void OnStart() {}  // before the first update
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}        // only if OnCreate has run
  virtual void OnParentChanged() {}  // of this object or of one above it
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // For a change of what the component shows that its object's pose and hierarchy do not tell: moves the tree
  // version of its object and of all above it.
  void MarkShownChanged();

 private:
  friend class SceneObject;
  friend class World;

  void SyncHooks();
  void Retire();

  SceneObject* m_node = nullptr;
  int m_runningIndex = -1;  // its place in the world's update list, between OnEnable and OnDisable
  bool m_enabled = true;
  bool m_isCreated = false;
  bool m_isStarted = false;
  bool m_isRetired = false;
};
