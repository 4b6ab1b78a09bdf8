#pragma once

#include <string>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// A manager that is a component: found in the scenes, or made on demand. A second copy destroys itself.
template <class T>
class ComponentSingleton : public Component {
 public:
  static T& Instance() {
    if (T* found = Instance_noneCreate()) return *found;
    SceneObject& node = SceneObject::Create("_" + std::string(TypeName<T>()));
    T& made = node.AddComponent<T>();
    Slot() = made;
    Log::Warning("Created the singleton " + node.name);
    return made;
  }

  static T* Instance_noneCreate() {
    if (!Slot()) Slot() = Scenes::FindComponent<T>();
    return Slot();
  }

 protected:
  virtual void OnAwake() {}

  void OnCreate() override {
    if (Slot() && Slot() != this) return Node().DestroyNow();
    Slot() = static_cast<T*>(this);
    OnAwake();
  }

 private:
  static Ref<T>& Slot() { return PerRun<Ref<T>>(); }
};
