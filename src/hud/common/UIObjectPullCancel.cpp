/*
 * Keeps the answer to whether letting go now cancels the shot. Activate opens the zone, the touch
 * handlers change the answer only while it is open, and Clear closes it and resets the answer,
 * which must therefore be read first.
 */
#include "hud/common/UIObjectPullCancel.h"

#include "engine/input/Input.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/Replay.h"
#include "play/match/EventManager.h"

void UIObjectPullCancel::Activate() {
  m_isActivated = true;
  SetCancel(false);
  objImageRoot->SetActive(true);
  objEffectRoot->SetActive(false);
}

// Leaves the effect object alone, so an effect started by PlayEffect can play on.
void UIObjectPullCancel::Clear() {
  m_isActivated = false;
  SetCancel(false);
  objImageRoot->SetActive(false);
}

void UIObjectPullCancel::PlayEffect() { Replay(*objEffectRoot); }

bool UIObjectPullCancel::IsMultiTouchCheck() { return Input::Touches().size() < 2; }

void UIObjectPullCancel::OnCreate() {
  TouchArea& zone = TouchArea::Of(*objCollider);
  zone.onDragOver = {this, &UIObjectPullCancel::OnDragOver};
  zone.onDragOut = {this, &UIObjectPullCancel::OnDragOut};
  zone.onClick = {this, &UIObjectPullCancel::OnClicked};
}

void UIObjectPullCancel::OnEnable() {
  objImageRoot->SetActive(false);
  objEffectRoot->SetActive(false);
}

void UIObjectPullCancel::OnDragOver(SceneObject& /*sender*/) {
  // With two fingers down a drag does not cancel; the second finger has to tap.
  if (m_isActivated && IsMultiTouchCheck()) SetCancel(true);
}

void UIObjectPullCancel::OnDragOut(SceneObject& /*sender*/) {
  if (m_isActivated) SetCancel(false);
}

void UIObjectPullCancel::OnClicked(SceneObject& /*sender*/) {
  if (!m_isActivated) return;
  // Set before the event, so that its listeners already find the cancel in place.
  SetCancel(true);
  EventManager::ExecuteEvent_ForceTouch(1);
}

void UIObjectPullCancel::SetCancel(bool isCancel) {
  m_isCancel = isCancel;
  objHighlight->SetActive(isCancel);
}
