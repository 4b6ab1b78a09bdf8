/*
 * Prepares a tutorial lesson and leads the player on after it. OnEnter reads its argument: a
 * lesson type starts that lesson, a stage result means that one has ended, and otherwise the
 * account's tutorial step picks the lesson. A lesson loads its field's assets, then its match, and
 * then enters Play. After a result, the Init tutorial goes on to a versus match, and any other
 * returns to the main menu. The steps pass through ChangeState, which keeps one pending.
 */
#include "play/phases/PhaseTutorial.h"

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/AccountManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "play/match/InGameManager.h"
#include "play/match/IngameData.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "shell/sound/SoundManager.h"
#include "social/ranking/RankingManager.h"

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::TutorialType;

namespace {

RowPtr<TableHeader_FieldData> TutorialField() {
  return TableManager::GetData<TableHeader_FieldData>(TutorialManager::Instance().GetTutorialFieldID());
}

}  // namespace

void PhaseTutorial::OnEnter(const PhaseArgument& arg) {
  // A replay loads the field too: the match finds its targets and scenery only in what the loader has pooled.
  if (const auto* type = std::get_if<TutorialType>(&arg)) {
    m_tutoType = *type;
    return ChangeState(State::StageEnter);
  }
  if (std::holds_alternative<StageResult>(arg)) {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IsInTutorial(TutorialManager::Type::Init)) return ChangeState(State::BacktoMainMenu);
    tutorial.IsSkipNetWarning = false;
    return ChangeState(State::StartPvPPlay);
  }
  // Only steps 0 and 1 choose a lesson here; any other step keeps the type already held.
  switch (AccountManager::Instance().CurrentTutorialStep) {
    case 0: m_tutoType = TutorialType::Normal; break;
    case 1: m_tutoType = TutorialType::MultiTouch; break;
    default: break;
  }
  ChangeState(State::StageEnter);
}

void PhaseTutorial::OnLeave(Phase /*nextPhase*/) {
  m_tutoType = TutorialType::None;
  // The None target and the cancel both keep a pending step from acting once another phase has
  // taken over.
  m_targetState = State::None;
  CancelAllInvokes();
}

void PhaseTutorial::ChangeState(State target, float delay) {
  Debug::LogWarning(Format("{0} ChangeState : {1}", ClassName(), target));
  m_targetState = target;
  // The cancel lets a newer request replace the pending one, so IvkChangeState runs once, for the
  // last target.
  CancelInvoke(&PhaseTutorial::IvkChangeState);
  Invoke(&PhaseTutorial::IvkChangeState, delay);
}

// The loader is the caller's, so the field can be loaded into another one than this phase's own.
// False means that there is no field row or that the loader refused it.
bool PhaseTutorial::PreloadEnv(IngameAssetsLoader& loader, delegateSceneLoading callback) {
  // Seed 0, as the field draws its targets with it: another seed could reserve other targets than those placed.
  const auto field = TutorialField();
  return field && loader.LoadData(0, field, std::move(callback));
}

void PhaseTutorial::IvkChangeState() {
  switch (m_targetState) {
    case State::None: return;
    case State::StageEnter:
      if (!PreloadEnv(m_loader, {this, &PhaseTutorial::OnResCallbackScene})) AbortLoading();
      return;
    case State::StartPlay: return StartPlay();
    case State::StartPvPPlay: return StartPvPPlay();
    case State::BacktoMainMenu:
      GlobalData::Instance().game_mode = GameMode::None;
      return PhaseManager::Required().ChangePhase(Phase::MainMenu);
  }
}

void PhaseTutorial::StartPlay() {
  GlobalData::Instance().game_mode = GameMode::Tutorial;
  IngameData data;
  data.rule_type = CommonDefines::PlayRules::Stage;
  data.max_team = 1;
  // Copied before the change to Play, because OnLeave resets m_tutoType to None.
  data.tuto_type = m_tutoType;

  InGameManager& match = InGameManager::Required();
  if (!match.Load(data, TutorialField())) return AbortLoading();
  SoundManager::Instance().SetEvnBGMVolume(1);
  PhaseManager::Required().ChangePhase(Phase::Play);
}

// A lesson without its field cannot be played; the player waits in the menu instead of on a black screen.
void PhaseTutorial::AbortLoading() {
  Debug::LogError("Load Field Error");
  // Loading can fail before there is a match, so a missing manager is accepted here.
  if (auto* match = InGameManager::Instance_noneCreate()) match->Clear();
  m_loader.Clear();
  PhaseManager::Required().ChangePhase(Phase::SingleSelect);
}

// The fees, the reward and the stage are put into GlobalData before the phase changes, so they are
// in place when matchmaking is entered.
void PhaseTutorial::StartPvPPlay() {
  GlobalData& global = GlobalData::Instance();
  global.game_mode = GameMode::PvP_Match;
  RankingManager::Instance().SetRankProperty(true);

  const int id = TutorialManager::Instance().GetTutorialPvPID();
  if (TableManager::IsRandomStage(id)) Debug::LogError("State.StartPvPPlay Type Error");
  const auto stage = TableManager::GetData<TableHeader_PvPStageInfo_New3>(id);
  global.reward_chip = TableManager::GetRewardChip(stage);
  global.rent_fee = TableManager::GetRentFee(stage);
  global.entry_fee = TableManager::GetEntryFee(stage);
  // An id without a table row leaves 0 as the selected stage.
  global.selected_pvp_id = stage ? stage->ID : 0;
  global.SetUnlockItemList();
  PhaseManager::Required().ChangePhase(Phase::PvPMatcting);
}
