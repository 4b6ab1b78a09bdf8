#pragma once

#include "base/PerRun.h"
#include "engine/scene/Component.h"

// A manager that the first scene places and that lasts for the run. Copies that later scenes bring destroy themselves.
template <class T>
class SceneService : public Component {
 public:
  // Null before the first scene.
  static T* Instance() { return PerRun<Ref<T>>(); }

 protected:
  void OnCreate() override {
    if (Instance()) return Node().DestroyNow();
    PerRun<Ref<T>>() = static_cast<T*>(this);
    Node().KeepAcrossScenes();
  }
};
