/*
 * Fills in the single-play flow for the saga, whose progress lives in a JSONSaga record. A play
 * begins with its start time and an analytics event. At its end the grade goes to the game server
 * in net play and the popup opens; then SagaData merges the grade into the record, which is saved
 * locally and sent through WWWManager. The selected stage index in GlobalData ties these steps
 * together.
 */
#include "play/phases/PhaseSaga.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "lobby/saga/PanelPopupSagaResult.h"
#include "lobby/saga/PanelSagaSelect.h"
#include "online/account/AccountNetworkFrame.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using CommonDefines::ScoreGrade;

namespace {

// Test groups 1 and 2 pay a heart for every play; the others only for a failure.
bool GivesHeartBack(ScoreGrade grade) {
  // A grade of None or a set bSagaWithFreeVideo gives no heart back in any group.
  const int group = PerRun<ABTestPort>().GetChallengeHeartTestGroup();
  return (group == 0 || group == 3) && grade != ScoreGrade::None && !GlobalData::Instance().bSagaWithFreeVideo;
}

}  // namespace

JSONSaga PhaseSaga::SagaData(ScoreGrade grade) {
  const int maxHearts = TableManager::GetConfigValue<int>("ChallengeSaga_Stamina_Max");
  const std::optional<JSONSaga> stored = GlobalData::Instance().GetSagaDataInLocal();
  // The first record starts with full hearts and empty grades, and takes stage 1 as the one just
  // played, whatever index is selected.
  JSONSaga record = stored.value_or(JSONSaga{.pid = UserManager::LocalPlayer()->SessionID, .stamina = maxHearts});

  std::vector<int> grades =
      stored ? stored->Grades() : std::vector<int>(TableManager::GetRows<TableHeader_ChallengeSagaData>().size());
  const int stage = stored ? GlobalData::Instance().selected_stage_index : 1;
  if (stage >= 1) {
    if (std::ssize(grades) < stage) grades.resize(stage);  // the table has grown since the record was made
    // Stages count from 1 and the best grade stays: stage 3 with a stored 2 and a new 1 keeps 2 in
    // grades[2].
    grades[stage - 1] = std::max(grades[stage - 1], static_cast<int>(grade));
  }
  record.SetGrades(grades);

  if (stored && GivesHeartBack(grade)) ++record.stamina;
  // Full hearts have nothing left to recover: with a maximum of 5, a returned heart that lifts 4
  // to 5 also clears recovertime.
  if (record.stamina == maxHearts) record.recovertime = 0;
  record.time = Clock::UtcNow().Ticks();
  return record;
}

int PhaseSaga::StageCount() const {
  return static_cast<int>(TableManager::GetRows<TableHeader_ChallengeSagaData>().size());
}

std::optional<PhaseSaga::Stage> PhaseSaga::FindStage(int index) const {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(index);
  // On nullopt the base class abandons the loading and shows the map again.
  if (!row) return std::nullopt;
  return Stage{IngameData::GetData(*row), TableManager::GetData<TableHeader_FieldData>(row->FieldID)};
}

void PhaseSaga::ShowMap(State state) {
  auto* map = PopupUI::Instance().GetPanel<PanelSagaSelect>("PanelSagaSelect");
  map->SetData({this, &PhaseSaga::ClickBack}, {this, &PhaseSaga::OnSagaStart}, state == State::NextStageEnter);
  UIPopupPanelManager::PlayPopup(map);
  if (state == State::StageEnter) {
    EventScheduleManager::Instance().PlayScheduledEvent(EventData::ExposureType::Entrance_Challenge);
  }
}

void PhaseSaga::OnPlayStarted() {
  GlobalData& global = GlobalData::Instance();
  global.saga_start_tick = Clock::UtcNow().Ticks();
  constexpr auto kCategory = AnalyticsDefine::Category::ChallengeStart;
  GoogleAnalytics::SendEvent(EnumName(kCategory), GetAcionValue(kCategory, global.selected_stage_index));
}

void PhaseSaga::ShowResult(StageResult result) {
  GlobalData& global = GlobalData::Instance();
  if (global.IsNetPlay())
    AccountNetworkFrame::Instance().SendSagaEndVer2(static_cast<Enum_SingleRewardType>(result.grade));

  // The popup compares the result with the record as it was, so it comes before the save.
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupSagaResult>("PanelPopupChallengeResult");
  popup->SetData(global.selected_stage_index, result.grade, result.points, {this, &PhaseSaga::onEndResult});
  UIPopupPanelManager::PlayPopup(popup);

  // SagaData builds on the record that is still stored, so a second call after the save could give
  // back a second heart.
  const JSONSaga record = SagaData(result.grade);
  global.SaveSagaDataInLocal(record);
  WWWManager::Instance().RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, record);
  EventScheduleManager::Instance().PlayScheduledEvent(EventData::ExposureType::Result_Challenge);
}

void PhaseSaga::Retry() {
  // Loading does not wait for an answer to this message, and the selected index stays, so the same
  // stage is played again.
  if (GlobalData::Instance().IsNetPlay()) AccountNetworkFrame::Instance().SendSagaStartVer2();
  ChangeState(State::AssetLoad);
}
