#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Animation;
class Sprite;

// An upright gauge for how far the bow is drawn, with a bar that rides on its level.
class UIObjectShootGauge final : public Component {
 public:
  void SetData(float rate);
  // Eases to the rate.
  void SetGauge(float rate);
  void ReadytoShoot();
  void ResetAni();
  void Clear();

 private:
  Sequence UpdateGauge();

  Ref<Animation> aniCtrl;
  Ref<SceneObject> transBar;  // laid out at the top
  Ref<Sprite> sprGauge;

  std::optional<float> m_fMaxYValue;
  float m_fTargetRate = 0;
  SequenceHandle m_easing;

  COMPONENT(UIObjectShootGauge, Component, aniCtrl, transBar, sprGauge);
};
