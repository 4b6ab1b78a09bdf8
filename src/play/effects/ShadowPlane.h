#pragma once

#include "engine/scene/Component.h"

// A blob of shadow that slides along the ground under a target.
class ShadowPlane final : public Component {
 public:
  void Initialize();

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> m_obShadow;
  Ref<SceneObject> m_obTransform;
  float m_groundHeight = 0;

  COMPONENT(ShadowPlane, Component);
};
