/*
 * Shows a hit as a negative number at a given position, then sets the gauge to the rate that is
 * left.
 */
#include "hud/score/UIObjectDamageEff.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIObjectDamageEff::Play(int damage, float rate, Vec3 position) {
  if (damage == 0) return;
  labelDamage->SetText(Format("-{0}", damage));
  Node().SetPosition(position);
  // A rate of 0.25 selects ANI_DAMGE, a rate of 0 ANI_KILL.
  aniSelf->defaultClip = rate > 0 ? ANI_DAMGE : ANI_KILL;
  Activate(damage);
  // Keeps a pending update from writing its older rate over this one.
  m_gaugeUpdate.Stop();
  m_gaugeUpdate = StartSequence(UpdateGauge(rate));
}

void UIObjectDamageEff::Clear() {
  m_gaugeUpdate.Stop();
  Super::Clear();
}

Sequence UIObjectDamageEff::UpdateGauge(float rate) {
  // The fill is set one frame after Activate.
  co_await NextFrame();
  sprGauge->SetFillAmount(rate);
}
