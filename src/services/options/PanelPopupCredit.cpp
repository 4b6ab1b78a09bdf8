/*
 * Plays the credits until the player touches them, and rewinds them on closing. A press or a drag
 * out of the area stops the clip, and nothing here resumes it while the popup is open.
 */
#include "services/options/PanelPopupCredit.h"

#include "engine/animation/Animation.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr std::string_view kClip = "Credit";

}  // namespace

void PanelPopupCredit::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupCredit::OnClickClose};
  TouchArea& drag = TouchArea::Of(*goDrag);
  drag.onPress = {this, &PanelPopupCredit::OnPressDrag};
  drag.onDragOut = {this, &PanelPopupCredit::StopRolling};
}

void PanelPopupCredit::OnEventEscape() {
  // The back key closes the popup by the same path as the button, so the rewind isn't skipped.
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

// Next time the credits roll from the top again.
void PanelPopupCredit::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  AniUtility::ResetPlay(aniCredit.Get(), kClip);
  scrollView->ResetPosition();
  goGrid->SetLocalPosition({});
  Out();
}

void PanelPopupCredit::OnPressDrag(SceneObject& area, bool isPressed) {
  // The release also raises this event and is ignored.
  if (isPressed) StopRolling(area);
}

void PanelPopupCredit::StopRolling(SceneObject& area) {
  SoundManager::Instance().PlayBtnSE(area);
  // The sound above plays even if the clip has already stopped.
  if (aniCredit->IsPlaying(kClip)) aniCredit->Stop();
}
