/*
 * Plays the unlock sound on opening and, on Play, sends the player to the main menu if the mode is
 * one of four. SetData has to name the mode beforehand, since Play decides by m_gameMode.
 */
#include "lobby/menus/PanelPopupUnlock.h"

#include "core/GlobalData.h"
#include "engine/widgets/TouchArea.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/SoundManager.h"

void PanelPopupUnlock::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose.Get(), btnPlay.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupUnlock::OnClickBtn};
  }
}

void PanelPopupUnlock::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_UNLOCKGAME);
}

void PanelPopupUnlock::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupUnlock::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();
  switch (m_gameMode) {
    case Enum_GameMode_Type::Rush:
    case Enum_GameMode_Type::Timeattack:
    case Enum_GameMode_Type::Challenge:
    case Enum_GameMode_Type::Bingo:
      // The mode is cleared before the phase changes, so the main menu does not start with the
      // previous one still set.
      GlobalData::Instance().game_mode = CommonDefines::GameMode::None;
      PhaseManager::Required().ChangePhase(CommonDefines::Phase::MainMenu);
      break;
    default: break;
  }
}
