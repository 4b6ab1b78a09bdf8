/*
 * Plays the button sound on a press, then runs the callback that the owner has set.
 */
#include "social/friends/UIObjectInvite.h"

#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void UIObjectInvite::OnCreate() { TouchArea::Of(*btnInvite).onClick = {this, &UIObjectInvite::OnClick}; }

void UIObjectInvite::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  m_callback();
}
