/*
 * Fills a stage's popup from its table row and the saved grades, then carries a press on start
 * through to play. The field's assets are fetched first if need be, and both ways meet in
 * PlayGame, which checks the local saga record, takes a heart and launches Start. Start ends in
 * the delegate given to SetStartAction, so that call and SetData must come before the press. One
 * flag holds off further presses during a download, another once the heart is being spent.
 */
#include "lobby/saga/PanelPopupStageInfo.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/analytics/LogManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/UIObjectAssetLoadingStatus.h"
#include "lobby/saga/SagaGrades.h"
#include "lobby/saga/SagaHearts.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

using CommonDefines::ScoreGrade;

void PanelPopupStageInfo::SetData(int stage, const SagaGrades& list_data) {
  m_stageIndex = stage;
  labelStage->SetText(ToText(stage));
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(stage);
  if (!row) return;

  labelTitle->SetTerm(row->Title_Base_Desc);
  objHardMode->SetActive(row->Ishardflag != 0);
  objNormalMode->SetActive(row->Ishardflag == 0);
  labelMission->SetText(Format(Localization::Get(row->Title_Sub_Desc), row->ConstraintValue));

  const std::string goal = Localization::Get(row->Mission_Desc);
  labelBronzeMission->SetText(Format(goal, row->ClearConditionValue1));
  labelSilverMission->SetText(Format(goal, row->ClearConditionValue2));
  labelGoldMission->SetText(Format(goal, row->ClearConditionValue3));

  // A better medal ticks the lesser goals too: a best of Silver lights bronze and silver and
  // leaves gold off.
  const ScoreGrade best = list_data.Of(stage);
  objClearBronzeMission->SetActive(best >= ScoreGrade::Bronze);
  objClearSilverMission->SetActive(best >= ScoreGrade::Silver);
  objClearGoldMission->SetActive(best >= ScoreGrade::Gold);

  objStartWithStamina->SetActive(HeartRules::ChargesEveryPlay());
  objStartWithoutStamina->SetActive(!HeartRules::ChargesEveryPlay());
}

void PanelPopupStageInfo::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnStart).onClick = {this, &PanelPopupStageInfo::OnClickStart};
  TouchArea::Of(*btnBack).onClick = {this, &PanelPopupStageInfo::OnClickBack};
}

void PanelPopupStageInfo::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Lifts the block left by the last start; otherwise both buttons would stay dead in the next
  // showing.
  m_buttonBlock = false;
  AniUtility::Reset(animStart);
}

// Returns the download state to idle. Were the flag left true, OnClickStart would ignore presses
// in the next showing.
void PanelPopupStageInfo::OnOut() {
  Super::OnOut();
  m_stageIndex = 0;
  m_loader.Clear();
  m_isDownloading = false;
  scriptLoading->Clear();
}

void PanelPopupStageInfo::OnEventEscape() {
  if (btnBack->IsActiveInHierarchy()) OnClickBack(*btnBack);
}

void PanelPopupStageInfo::OnClickBack(SceneObject& button) {
  if (m_buttonBlock) return;
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupStageInfo::OnClickStart(SceneObject& button) {
  if (m_buttonBlock || m_isDownloading) return;
  SoundManager::Instance().PlayBtnSE(button);
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(m_stageIndex);
  const auto field = row ? TableManager::GetData<TableHeader_FieldData>(row->FieldID) : nullptr;
  if (!field) return;

  // True means that a download is under way and OnDownloaded will carry on; false means there is
  // nothing to wait for.
  m_isDownloading = scriptLoading->PreDownload(m_loader, field, {this, &PanelPopupStageInfo::OnDownloaded});
  if (!m_isDownloading) PlayGame();
}

void PanelPopupStageInfo::OnDownloaded() {
  m_isDownloading = false;
  scriptLoading->Clear();
  PlayGame();
}

void PanelPopupStageInfo::PlayGame() {
  GlobalData& global = GlobalData::Instance();
  global.selected_stage_index = m_stageIndex;
  LogManager::SendLog(LogManager::eEventType::Stage_n_Press_Play_Button, m_stageIndex);
  const std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  if (!record) return;
  // The stage is selected and logged by now, but no heart is taken and m_buttonBlock is still
  // false, so the player can press again after a refill.
  if (record->stamina == 0) return RefuseWithoutHeart();

  const std::vector<int> grades = record->Grades();
  const size_t slot = static_cast<size_t>(m_stageIndex - 1);
  // Keeps the grade from before this play: stage 5 reads slot 4. For stage 0 the slot wraps round
  // to a huge size_t, so the stage is tested first; a stage past the end of the record counts as
  // 0.
  global.SetSagaFirstClear(m_stageIndex >= 1 && slot < grades.size() ? grades[slot] : 0);
  // Raised before the heart is taken, because Start may spend many frames on its animation and a
  // second press in that time would pay again.
  m_buttonBlock = true;
  SagaHearts::PayForPlay(*record);
  StartSequence(Start());
  if (global.IsNetPlay()) AccountNetworkFrame::Instance().SendSagaStartVer2();
}

void PanelPopupStageInfo::RefuseWithoutHeart() {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_NOTIFICATION);
  if (GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) {
    return PanelPopupMessage::ShowOk({}, "Not enough heart");
  }
  EventScheduleManager& deals = EventScheduleManager::Instance();
  const auto deal = deals.GetScheduledEvent(EventData::ExposureType::Entrance_Challenge);
  // The bare start action is handed over, so a play paid for by a video goes through neither
  // PlayGame nor PayForPlay.
  deal ? deals.ExecuteScheduledEvent(deal) : SagaHearts::OfferMore(m_actionStart);
}

Sequence PanelPopupStageInfo::Start() {
  if (HeartRules::ChargesEveryPlay()) {
    AniUtility::ResetPlay(animStart);
    while (animStart->IsPlaying()) co_await NextFrame();
  }
  // This play was paid for with a heart, so the mark of a video-paid one is taken off before the
  // stage begins.
  GlobalData::Instance().bSagaWithFreeVideo = false;
  m_actionStart();
}
