/*
 * Shows the shoot-off announcement once and tells the caller how long to wait. The blinks stay
 * hidden after Clear until the clip's event replays them.
 */
#include "hud/versus/UIObjectShootOffEff.h"

#include "engine/animation/Animation.h"
#include "hud/common/Replay.h"

float UIObjectShootOffEff::Show() {
  // A repeated call neither restarts the clip nor makes the caller wait; only Clear arms it again.
  if (m_isActivated) return 0;
  Replay(Node());
  m_isActivated = true;
  const auto clip = m_anictrl ? m_anictrl->DefaultClip() : nullptr;
  return clip ? clip->length : 0;
}

void UIObjectShootOffEff::Clear() {
  Node().SetActive(false);
  m_isActivated = false;
  for (SceneObject* blink : targetBlink) blink->SetActive(false);
}

void UIObjectShootOffEff::OnAniEvent_ShowBlink() {
  for (SceneObject* blink : targetBlink) Replay(*blink);
}
