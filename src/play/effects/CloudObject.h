#pragma once

#include "engine/scene/Component.h"

// Turns a ring of clouds around the field with the wind.
class CloudObject final : public Component {
 public:
  void OnChangeWind(Vec3 windForce);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  float m_windForce = 0;

  COMPONENT(CloudObject, Component, m_windForce);
};
