#pragma once

#include "hud/score/UIObjectOnOffEff.h"

class Label;
class Sprite;

// The damage of a hit, over a gauge of the life that the target has left.
class UIObjectDamageEff final : public UIObjectOnOffEff {
 public:
  static constexpr char ANI_DAMGE[] = "HuntDamage";
  static constexpr char ANI_KILL[] = "HuntDamageKill";

  void Play(int damage, float rate, Vec3 position);
  void Clear() override;

 private:
  Sequence UpdateGauge(float rate);

  Ref<Label> labelDamage;
  Ref<Sprite> sprGauge;

  SequenceHandle m_gaugeUpdate;

  COMPONENT(UIObjectDamageEff, UIObjectOnOffEff, labelDamage, sprGauge);
};
