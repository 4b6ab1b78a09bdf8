#pragma once

#include "core/ComponentSingleton.h"

class Camera;

// Keeps looking at one object, for a close view of a perfect hit.
class X10Camera final : public ComponentSingleton<X10Camera> {
 public:
  void SetTarget(SceneObject& targetTrans);

 private:
  void OnCreate() override {}
  void OnUpdate() override;

  Ref<Camera> m_camera;
  Ref<SceneObject> m_targetTrans;

  COMPONENT(X10Camera, Component, m_camera);
};
