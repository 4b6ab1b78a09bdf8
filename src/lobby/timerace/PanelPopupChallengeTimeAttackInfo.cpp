/*
 * Shows one time-race stage and starts it. SetData has to come first, as it stores the stage and
 * period that the start uses. A press on start goes through OnClickStart, which loads the field's
 * assets when needed, and then PlayGame, which checks the season and sends the request.
 * m_isDownloading and m_buttonBlock keep a second press from starting the stage twice during the
 * download and after the request.
 */
#include "lobby/timerace/PanelPopupChallengeTimeAttackInfo.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/RankUserItem.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/menus/UIObjectAssetLoadingStatus.h"
#include "lobby/single/UIObjectTimeRecord.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/ranking/RankingManager.h"

void PanelPopupChallengeTimeAttackInfo::SetData(const TableHeader_ChallengeData& data, int index, int period) {
  // Index 0 is shown as stage 1; PlayGame takes the 1 off again for the request.
  m_stageIndex = index + 1;
  m_challengeData = TableManager::GetData<TableHeader_ChallengeData>(data.ID);
  // When the table has no row with this ID, the panel keeps its own copy of the caller's data, so
  // m_challengeData is set either way.
  if (!m_challengeData) m_challengeData = std::make_shared<const TableHeader_ChallengeData>(data);
  m_period = period;
  labelStage->SetText(ToText(m_stageIndex));

  const auto item = RankingManager::Instance().GetMyItem(Enum_RankingType::Challenge, period);
  // The mission text appears only once the player's run in this period has a start time.
  const bool isRunning = item && item->GetStartTimeTicks() > 0;
  objMission->SetActive(isRunning);
  objMissionStart->SetActive(!isRunning);
  if (isRunning) {
    labelMissionDesc->SetText(
        Format(Localization::Get(data.ClearDesc), data.ClearConditionValue1, data.ConstraintValue));
  }
  scriptRecord->SetData();
}

void PanelPopupChallengeTimeAttackInfo::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnExit).onClick = {this, &PanelPopupChallengeTimeAttackInfo::OnClickExit};
  TouchArea::Of(*btnStart).onClick = {this, &PanelPopupChallengeTimeAttackInfo::OnClickStart};
}

void PanelPopupChallengeTimeAttackInfo::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  AniUtility::Reset(aniPlay);
  m_buttonBlock = false;
}

void PanelPopupChallengeTimeAttackInfo::OnFocus() {
  Super::OnFocus();
  // Lifts the block left by an earlier start, so that the player can try again when the panel is
  // back in front.
  m_buttonBlock = false;
}

void PanelPopupChallengeTimeAttackInfo::OnOut() {
  Super::OnOut();
  // Drops the download state with the panel, so that the next showing begins with the start button
  // usable.
  m_loader.Clear();
  m_isDownloading = false;
  m_scriptLoading->Clear();
  scriptRecord->Clear();
}

void PanelPopupChallengeTimeAttackInfo::OnEventEscape() {
  if (btnExit->IsActiveInHierarchy()) OnClickExit(*btnExit);
}

// Exit stays open while the start waits: with no answer it is the only way out.
void PanelPopupChallengeTimeAttackInfo::OnClickExit(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupChallengeTimeAttackInfo::OnClickStart(SceneObject& button) {
  if (m_buttonBlock || m_isDownloading || !m_challengeData) return;
  SoundManager::Instance().PlayBtnSE(button);
  const auto field = TableManager::GetData<TableHeader_FieldData>(m_challengeData->FieldID);
  // Without a field row there is nothing to load, so the stage starts at once.
  if (!field) return PlayGame();
  // True means that a download is under way and OnDownloaded will go on to PlayGame; false means
  // that the game can start right now.
  m_isDownloading =
      m_scriptLoading->PreDownload(m_loader, field, {this, &PanelPopupChallengeTimeAttackInfo::OnDownloaded});
  if (!m_isDownloading) PlayGame();
}

void PanelPopupChallengeTimeAttackInfo::OnDownloaded() {
  m_isDownloading = false;
  m_scriptLoading->Clear();
  PlayGame();
}

void PanelPopupChallengeTimeAttackInfo::PlayGame() {
  // The season may have changed while the panel was open. The player is then told so, and no
  // request is sent for the old period; the panel closes when the message is confirmed.
  if (RankingManager::Instance().NeedRankProperty(Enum_RankingType::Challenge, m_period)) {
    PanelPopupMessage::ShowOk(Localization::Get("MessageBox_TimeRaceRankingResetTitle"),
                              Localization::Get("MessageBox_TimeRaceRankingReset"), {this, [this] { Out(); }});
    return;
  }
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_TIMERACE_ENTRYFEE);
  AniUtility::ResetPlay(aniPlay);
  GlobalData& global = GlobalData::Instance();
  global.selected_stage_index = m_challengeData->ID;
  global.selected_timerace_index = m_stageIndex;
  AccountNetworkFrame::Instance().SendSingleStart(Enum_SinglePlayType::Challenge, m_challengeData->ID,
                                                  m_stageIndex - 1);
  // Holds further presses until OnIn or OnFocus lifts it.
  m_buttonBlock = true;
}
