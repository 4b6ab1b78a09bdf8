#pragma once

#include "base/PerRun.h"
#include "engine/scene/Component.h"

// A manager that a scene places, and that exists only as long as that scene.
template <class T>
class VolatileComponentSingleton : public Component {
 public:
  static T* Instance_noneCreate() { return Slot(); }

  // For callers that can only run while the scene stands. Throws when it does not.
  static T& Required() { return *Slot(); }

 protected:
  virtual void OnAwaken() {}
  virtual void OnDestroyed() {}

  void OnCreate() override {
    Slot() = static_cast<T*>(this);
    OnAwaken();
  }

  void OnDestroy() override {
    Slot() = nullptr;
    if (!_is_quit) OnDestroyed();
  }

  void OnAppQuit() override { _is_quit = true; }

 private:
  static Ref<T>& Slot() { return PerRun<Ref<T>>(); }

  bool _is_quit = false;
};
