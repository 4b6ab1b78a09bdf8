/*
 * Runs one match from entry to result and passes server messages about items, emoticons and
 * leaving on to it. Entering starts the game with onPlayEnd as its callback, and that callback
 * picks the way out: a forced end goes to the mode's selection phase, a finished one back to the
 * phase that started it, with the result. Both ways go through PhaseManager, which calls OnLeave
 * and so Clear. Whatever has to be read from the match must therefore be read before the phase
 * changes.
 */
#include "play/phases/PhasePlay.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "online/session/MessageBindings.h"
#include "play/effects/EffectManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PlayReport.h"
#include "play/shooting/ArrowManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/assets/ResourceManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "social/friends/FriendVsManager.h"

using CommonDefines::GameMode;
using CommonDefines::Phase;

namespace {

constexpr int kPooledArrows = 5;

// A mode not named here lands in MainMenu, and onPlayEnd also takes that answer as the sign to
// send no end event.
Phase PhaseAfterQuitting(GameMode mode) {
  switch (mode) {
    case GameMode::Stage: return Phase::StageSelect;
    case GameMode::Saga: return Phase::Saga;
    case GameMode::PvP_Bingo:
    case GameMode::PvP_Match:
    case GameMode::PvP_ShootingRace: return Phase::PvPSelect;
    default: return Phase::MainMenu;
  }
}

PhaseArgument ResultOf(const InGameManager& match) {
  // The variant's type tells the receiving phase which kind of play ended: PhasePvP looks for a
  // VersusResult and treats anything else as a fresh entry.
  if (match.IsPvPMode()) return VersusResult{match.GetMatchEnd(), match.IsPlayerExit};
  return StageResult{static_cast<CommonDefines::ScoreGrade>(match.GetGameResult()), match.GetGamePoint()};
}

}  // namespace

void PhasePlay::OnInit() {
  if (auto* arrows = ArrowManager::Instance_noneCreate()) arrows->InitPool(kPooledArrows);
  if (auto* effects = EffectManager::Instance_noneCreate()) effects->Init();
}

void PhasePlay::OnEnter(const PhaseArgument& /*arg*/) {
  InGameManager::Required().PlayGame({this, &PhasePlay::onPlayEnd});
  GoogleAnalytics::SendEvent(EnumName(AnalyticsDefine::Category::User), EnumName(GlobalData::Instance().game_mode));
}

void PhasePlay::OnLeave(Phase /*nextPhase*/) {
  Clear();
  FriendVsManager::Instance().PlayRandomRecommand();
}

void PhasePlay::Clear() {
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
  if (auto* match = InGameManager::Instance_noneCreate()) match->Clear();
  if (auto* arrows = ArrowManager::Instance_noneCreate()) arrows->ClearArrows();
  // The total is taken before ClearGameInfos wipes the users' game data on the next line.
  GlobalData::Instance().rush_point = UserManager::LocalPlayer()->GetTotalScore();
  UserManager::Instance().ClearGameInfos();
  if (auto* resources = ResourceManager::Instance_noneCreate()) resources->ClearIngameAssets();
}

void PhasePlay::onPlayEnd(bool forceEnd) {
  const InGameManager& match = InGameManager::Required();
  const GameMode mode = GlobalData::Instance().game_mode;
  if (forceEnd) {
    const Phase next = PhaseAfterQuitting(mode);
    // Sent before ChangePhase, because leaving this phase clears the match that the report reads.
    if (next != Phase::MainMenu && mode != GameMode::PvP_Bingo) PlayReport::SendEndEventAnalytics(match);
    PhaseManager::Required().ChangePhase(next);
    // Comes after ChangePhase, because Clear, run on leaving, still reads the local player's
    // score.
    UserManager::Instance().Clear();
  } else {
    PlayReport::SavePlayHistoryInLocal(match);
    if (GlobalData::Instance().IsNetPlay()) PlayReport::SendEndEventAnalytics(match);
    // ResultOf builds the argument before RestorePhase begins, so the values are out of the match
    // by the time leaving clears it.
    PhaseManager::Required().RestorePhase(ResultOf(match));
  }
  FriendVsManager::Instance().ExecuteDelayedEvent();
}

void PhasePlay::BindMessages(MessageBindings& bind) const {
  using enum eMethodSequence;
  BasePhase::BindMessages(bind);
  bind.On(GS2CProtocol::EquipItemResult, Second, &PhasePlay::OnEquipResult);
  bind.On(GS2CProtocol::RecoverItemResult, Second, &PhasePlay::OnRecoverItemResult);
  bind.On(GS2CProtocol::CompetitorEquipChanged, Second, &PhasePlay::OnCompetitorEquipChanged);
  bind.On(GS2CProtocol::UseItemResult, Second, &PhasePlay::OnUseItemResult);
  bind.On(GS2CProtocol::MatchPlayerLeave, Fourth, &PhasePlay::OnPlayerLeave);
  bind.OnRelay(CommonDefines::RelayProtocol::OnNextShot, Second, &PhasePlay::OnEmoticon);  // emoticons travel under it
}

void PhasePlay::OnEquipResult(const Pack_ErrCode& packet) {
  if (packet.errCode == ErrCode::ErrorNone) InGameManager::Required().UpdateEquipment(true);
}

void PhasePlay::OnRecoverItemResult() { InGameManager::Required().UpdateEquipment(true); }

void PhasePlay::OnCompetitorEquipChanged() { InGameManager::Required().UpdateEquipment(false); }

void PhasePlay::OnUseItemResult(const Pack_UseItem& packet) {
  if (packet.errCode == ErrCode::ErrorNone) InGameManager::Required().UseGameItem(packet.tableID);
}

void PhasePlay::OnEmoticon(int64_t id, int value) {
  InGameUI* ui = InGameUI::Instance_noneCreate();
  if (ui && !UserManager::Instance().IsLocalPlayer(id)) ui->PlayEmoticon(id, value);
}

// The rival's leaving reaches the match as its end record. This is about the server having dropped us.
void PhasePlay::OnPlayerLeave(const Pack_Int64& packet) {
  if (!UserManager::Instance().IsLocalPlayer(packet.bigInt)) return;

  InGameManager& match = InGameManager::Required();
  // With the pause panel open, the drop is settled as a win for the rival through the match's own
  // end. Without it, a match that has no end record resets the application, and one that already
  // has its record is left to finish.
  if (UIPopupPanel* pause = PopupUI::Instance().GetPanel("PanelPopupPause"); pause && pause->IsIn()) {
    match.SetGameEnd(
        {.endType = CommonDefines::MatchEndType::HasWinner, .winnerSessionID = UserManager::RivalPlayer()->SessionID});
    pause->Out();
  } else if (!match.GetMatchEnd()) {
    ResetApplication();
  }
}
