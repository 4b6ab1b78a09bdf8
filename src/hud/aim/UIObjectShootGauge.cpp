/*
 * Shows a rate from 0 to 1 as a filled sprite and a bar that moves with it. SetGauge eases there
 * over some frames, while ReadytoShoot and Clear stop the easing and jump to full or empty.
 */
#include "hud/aim/UIObjectShootGauge.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "shell/animation/AniUtility.h"

namespace {

constexpr float kLeastChange = 0.01f;
constexpr float kEaseTime = 0.2f;
// Near a full draw the gauge must not lag.
constexpr float kNearlyFull = 0.8f;
constexpr float kNearlyFullEaseTime = 0.01f;

}  // namespace

void UIObjectShootGauge::SetData(float rate) {
  Vec3 bar = transBar->LocalPosition();
  // Kept from the first call only, as later calls have moved the bar. With 80, rates 0, 0.5 and 1
  // put it at -80, 0 and 80.
  if (!m_fMaxYValue) m_fMaxYValue = bar.y;
  bar.y = Math::Lerp(-*m_fMaxYValue, *m_fMaxYValue, rate);
  transBar->SetLocalPosition(bar);
  sprGauge->SetFillAmount(rate);
}

void UIObjectShootGauge::SetGauge(float rate) {
  Node().SetActive(true);
  // Compared with the last target, not the level shown, so repeating a rate does not restart its
  // easing.
  if (std::abs(rate - m_fTargetRate) <= kLeastChange) return;
  m_fTargetRate = rate;
  m_easing.Stop();
  m_easing = StartSequence(UpdateGauge());
}

void UIObjectShootGauge::ReadytoShoot() {
  m_easing.Stop();
  SetData(1);
  aniCtrl->Play();
}

void UIObjectShootGauge::ResetAni() { AniUtility::Reset(aniCtrl); }

void UIObjectShootGauge::Clear() {
  m_easing.Stop();
  m_fTargetRate = 0;
  ResetAni();
  SetData(0);
  Node().SetActive(false);
}

Sequence UIObjectShootGauge::UpdateGauge() {
  // Starting from the fill on show lets a new easing take over midway without a jump.
  const float from = sprGauge->FillAmount();
  const float duration = m_fTargetRate > kNearlyFull ? kNearlyFullEaseTime : kEaseTime;
  const float start = Time::RealNow();
  for (float t = 0; t < 1; t = (Time::RealNow() - start) / duration) {
    SetData(Math::Lerp(from, m_fTargetRate, t));
    co_await NextFrame();
  }
  // The loop ends once t reaches 1, so the exact target is set here.
  SetData(m_fTargetRate);
}
