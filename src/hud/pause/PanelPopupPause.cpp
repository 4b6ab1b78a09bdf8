/*
 * Pauses play while the popup is open, and decides how the player leaves. OnIn sets the pause lock
 * and raises the pause event, and OnOut reverses both, so every opening needs its matching close.
 * Exit chooses by session and mode between leaving at once through SetExit and asking the server
 * first.
 */
#include "hud/pause/PanelPopupPause.h"

#include "core/GlobalData.h"
#include "core/messages/RmiID.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "hud/versus/PanelPopupBingoInfo.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/SessionManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/phases/PhaseManager.h"
#include "services/abtest/VantisManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

using GameMode = CommonDefines::GameMode;

// The term that says what leaving costs; empty when it costs nothing.
std::string_view ExitWarning() {
  // Tested ahead of the switch, so the PvP modes share one warning and need no case of their own.
  if (InGameManager::IsPvPMode()) return "IngamePauseMsg1";
  switch (GlobalData::Instance().game_mode) {
    case GameMode::Saga:
    case GameMode::Offline: {
      const int heartGroup = VantisManager::Instance().GetChallengeHeartTestGroup();
      return heartGroup == 1 || heartGroup == 2 ? "IngamePauseMsg3" : "IngamePauseMsg2";
    }
    case GameMode::Stage: return "IngamePauseMsg4";
    default: return {};
  }
}

void ShowTerm(Label& label, std::string_view term) {
  // An empty term hides the label's node, so that text from an earlier opening does not remain on
  // screen.
  label.Node().SetActive(!term.empty());
  if (!term.empty()) label.SetTerm(term);
}

void ReturnToSaga() { PhaseManager::Required().ChangePhase(CommonDefines::Phase::Saga); }

}  // namespace

void PanelPopupPause::SetExit() {
  Out();
  InGameManager::Required().ExitInGame(true);
}

void PanelPopupPause::OnCreate() {
  for (SceneObject* button : {btnResume, btnExit, btnBingoInfo}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupPause::OnClickBtn};
  }
}

void PanelPopupPause::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Only this lock's bit changes, here and in OnOut, so locks held by others survive. If the bit
  // were 4, a state of 2 would become 6 and later return to 2.
  InGameUI::PopupState() |= InGameUI::kPauseLock;
  ShowExitWarning();
  EventManager::ExecuteEvent_Pause(true);
}

void PanelPopupPause::OnOut() {
  Super::OnOut();
  InGameUI::PopupState() &= ~InGameUI::kPauseLock;
  EventManager::ExecuteEvent_Pause(false);
}

void PanelPopupPause::OnEventEscape() {
  // Escape acts as a tap on resume, sound included, but only while that button can be seen.
  if (btnResume->IsActiveInHierarchy()) OnClickBtn(*btnResume);
}

void PanelPopupPause::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnResume) {
    Out();
  } else if (&button == btnExit) {
    Exit();
  } else {
    auto* rules = PopupUI::Instance().GetPanel<PanelPopupBingoInfo>("PanelPopupBingoInfo");
    if (!rules) return;
    // The panel is obtained from the shared PopupUI, so a callback set by another user of it is
    // cleared before it opens.
    rules->SetCallback(nullptr);
    UIPopupPanelManager::PlayPopup(rules);
  }
}

void PanelPopupPause::ShowExitWarning() {
  const bool isBingo = GlobalData::Instance().game_mode == GameMode::PvP_Bingo;
  btnBingoInfo->SetActive(isBingo);
  // Bingo has a label of its own. Exactly one of the two receives the warning.
  ShowTerm(*labelExitBingoMessage, isBingo ? ExitWarning() : "");
  ShowTerm(*labelExitMessage, isBingo ? "" : ExitWarning());
}

void PanelPopupPause::Exit() {
  const GlobalData& session = GlobalData::Instance();
  // Outside a networked match nothing is reported to a server; the popup closes and the phase
  // changes at once.
  if (!session.IsNetPlay()) {
    SetExit();
    ReturnToSaga();
  } else if (InGameManager::Required().IsPlayerExit) {
    SetExit();
  } else if (InGameManager::IsPvPMode()) {
    SessionManager::Instance().SendMessage(C2GSProtocol::MatchLeave);  // the answer ends the match and closes this
  } else if (session.game_mode == GameMode::Saga) {
    SetExit();
    ReturnToSaga();
    AccountNetworkFrame::Instance().SendSagaEndVer2(Enum_SingleRewardType::None);
  } else if (session.game_mode == GameMode::Stage) {
    AccountNetworkFrame::Instance().SendSingleEnd(false);
    SetExit();
  }
}
