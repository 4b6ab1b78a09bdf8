/*
 * Takes the game from its start to the lobby, into a versus match and out to the result. A step is
 * set off by a touch, a phase change or a direct call, and a wait then runs the game until it has
 * arrived. The usual order is SignInAndReachLobby, OfferStages, Play and WaitForResult. The choice
 * of stage travels through GlobalData, while the match itself is run by the scripted `server`,
 * which must exist before a bingo match is played.
 */
#include "support/game/VersusDriver.h"

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "hud/versus/PanelInGamePvP.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "play/rules/PlayRule.h"
#include "shell/startup/InitScene.h"
#include "shell/ui/PopupUI.h"
#include "support/core/TestTables.h"

void VersusDriver::SignInAndReachLobby() {
  // Both servers must stand before Launch: the game looks up the account server's address in the
  // environment that TestAccountServer sets.
  server.emplace();
  // A returning player, past the tutorial: no login buttons on the title.
  accounts.emplace().SetTutorialStep(1);
  Preferences::SetString("already_login", "true");
  Launch();
  WaitFor("PanelPopupTerms");
  Scenes::FindComponent<InitScene>()->SetState(InitScene::State::Connect, 0);
  WaitFor("PopupServerSelect");
  // The text is "host,port". VersusServer knows the version server by this host name and sends no
  // version to a host of another name.
  InitScene::OnServerSelected(Format("{0},5000", VersusServer::kVersionServer));
  AcceptTerms();
  WaitForMainScene();
  BasePhase::MoveModeSelect();
  WaitForPhase(CommonDefines::Phase::MainMenu);
}

void VersusDriver::OfferStages() {
  // The stages borrow the field of saga stage 1, with the two archers put four units apart, at -2
  // and 2.
  const int fieldId = TableManager::GetData<TableHeader_ChallengeSagaData>(1)->FieldID;
  TestTables::Edit<TableHeader_FieldData>(fieldId, [](auto& field) {
    field.PlayerPos1 = "-2,0,0";
    field.PlayerPos2 = "2,0,0";
  });
  // The rows share one set and a turn of 20 seconds; turn type, arrows and round time tell them
  // apart. The rush row alone has a round time, 12.
  const auto stage = [fieldId](int id, Enum_TurnType turns, int arrows, int roundTime) {
    return TableHeader_PvPStageInfo_New3{.ID = id,
                                         .FieldDataID = fieldId,
                                         .RuleType = Enum_PlayRuleType::ScoreCount,
                                         .TurnTimeoutSec = 20,
                                         .RoundTimeoutSec = roundTime,
                                         .SetCount = 1,
                                         .TurnType = turns,
                                         .RoundArrowCount = arrows};
  };
  TestTables::Set({stage(kClassic, Enum_TurnType::Single, 1, 0), stage(kRush, Enum_TurnType::Concurrent, 1, 12),
                   stage(kRandom, Enum_TurnType::Single, 2, 0), stage(kBingo, Enum_TurnType::Single, 1, 0)});
  // `server->presetId` picks between these two: in turns with 1, both at once with 2.
  TestTables::Set(
      {TableHeader_RandomStagePreset{
           .ID = 1, .FieldID = fieldId, .TurnTimeOutSec = 20, .TurnType = Enum_TurnType::Single, .RoundArrowCount = 2},
       TableHeader_RandomStagePreset{.ID = 2,
                                     .FieldID = fieldId,
                                     .TurnTimeOutSec = 20,
                                     .TurnType = Enum_TurnType::Concurrent,
                                     .RoundArrowCount = 1}});
  TestTables::Set({TableHeader_BingoStagePreset{
      .ID = 1, .FieldID = fieldId, .TurnTimeOutSec = 20, .SetCount = 1, .RoundArrowCount = 1}});
  // Set to empty, not left alone, so that no shipped event venue stays in the tables.
  TestTables::Set<TableHeader_RandomStageData>({});
  TestTables::Set<TableHeader_BingoStageData>({});
}

void VersusDriver::Enter(CommonDefines::GameMode mode, int stage) {
  // Mode and stage are written before the phase changes, so that matchmaking finds them when it
  // begins.
  GlobalData::Instance().game_mode = mode;
  GlobalData::Instance().selected_pvp_id = stage;
  PhaseManager::Required().ChangePhase(CommonDefines::Phase::PvPMatcting);
}

void VersusDriver::WaitForPlay() {
  WaitForPhase(CommonDefines::Phase::Play);
  EventManager::SetRoundEndEvent(
      [](uint8_t, bool isShown, const PlayRule::PlayerPtr&, bool) {
        // A versus HUD runs its own round-end cut scene; a mode without one has it stood in for.
        const auto* ui = InGameUI::Instance_noneCreate();
        // Posted, not called, so the end of the cut scene comes after the handlers of the present
        // event have returned. The HUD pointer may be null, which also counts as having no cut
        // scene.
        if (isShown && !(ui && dynamic_cast<PanelInGamePvP*>(ui->ModePanel()))) {
          Engine::Post(EventManager::ExecuteEvent_RoundEndCSEnd);
        }
      },
      true);
}

void VersusDriver::Play(CommonDefines::GameMode mode, int stage) {
  // The bingo HUD chooses the first board that the server offers, and starts when the rival's arrives.
  if (mode == CommonDefines::GameMode::PvP_Bingo) server->ServeBingoBoards(board);
  Enter(mode, stage);
  // One frame lets the phase open its popup. The rules appear on the first bingo entry, so their
  // absence is normal.
  Step();
  if (IsShown("PanelPopupBingoInfo")) ReadTheBingoRules();
  WaitForPlay();
  // Play begins before an arrow can be drawn, hence this second wait.
  WaitForState(GameState::WaitForShot);
}

void VersusDriver::ReadTheBingoRules() {
  Tap("PanelPopupBingoInfo/btnNext1");
  Tap("PanelPopupBingoInfo/btnNext2");
  WaitUntilGone("PanelPopupBingoInfo");
}

void VersusDriver::WaitForResult() {
  WaitForPhase(CommonDefines::Phase::PvPMatcting);
  // Matchmaking and the result share one phase, so reaching it proves nothing by itself; the
  // target state tells them apart.
  if (Phase().TargetState() != PhasePvP::State::ShowResult) throw std::runtime_error("No result after the match");
}

PhasePvP& VersusDriver::Phase() {
  // The cast is to a reference, so a phase of another type throws std::bad_cast instead of giving
  // null.
  return dynamic_cast<PhasePvP&>(*PhaseManager::Required().GetPhase(CommonDefines::Phase::PvPMatcting));
}

bool VersusDriver::IsMyTurn() {
  // The state alone isn't enough, since the match may also be waiting for the rival's shot.
  return Match().GetState() == GameState::WaitForShot && Match().IsTurnPlayer(Me().SessionID);
}

bool VersusDriver::IsInputBlocked() { return PopupUI::Instance().IsTouchDefended(); }
