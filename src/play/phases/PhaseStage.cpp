/*
 * Runs the time race on top of the shared single-play flow, with the server deciding about a
 * retry. Retry sends the start and blocks touches; OnSingleStartResult lifts the block and loads
 * the stage, offers a way to get more tickets or handles a new season. After play, ShowResult
 * opens the popup, sends the end and blocks touches until OnSingleEndResult, which writes the
 * start and end times into the player's ranking row. When an answer reports a changed period, the
 * player can be told by a box, and CallbackResetStage settles which screen stays in front.
 */
#include "play/phases/PhaseStage.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/shop/PanelPopupMultiRecharge.h"
#include "engine/widgets/Localization.h"
#include "lobby/timerace/PanelChallengeTimeAttack.h"
#include "lobby/timerace/PanelPopupTimeRaceResult.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/ranking/RankingManager.h"

namespace {

// One history of the Challenge type with its all-clear set is enough; a player without histories
// has not cleared them all.
bool HasClearedAllStages() {
  return std::ranges::any_of(UserManager::Instance().LocalUser()->SingleHistories, [](const auto& history) {
    return history->Type() == Enum_SinglePlayType::Challenge && history->GetChallengeAllClear();
  });
}

}  // namespace

void PhaseStage::OnEnter(const PhaseArgument& arg) {
  // The mode is set on arrival at the map and on return from a match alike, before the base class
  // picks the first step.
  GlobalData::Instance().game_mode = Mode();
  PhaseSinglePlay::OnEnter(arg);
}

int PhaseStage::StageCount() const {
  return static_cast<int>(TableManager::GetRows<TableHeader_ChallengeData>().size());
}

std::optional<PhaseStage::Stage> PhaseStage::FindStage(int index) const {
  const auto row = TableManager::GetData<TableHeader_ChallengeData>(index);
  // On nullopt the base class logs the missing stage and goes back to the map.
  if (!row) return std::nullopt;
  return Stage{IngameData::GetData(*row), TableManager::GetData<TableHeader_FieldData>(row->FieldID)};
}

void PhaseStage::ShowMap(State state) {
  auto* map = PopupUI::Instance().GetPanel<PanelChallengeTimeAttack>("PanelChallengeTimeAttack");
  map->SetData({this, &PhaseStage::ClickBack}, state == State::NextStageEnter);
  UIPopupPanelManager::PlayPopup(map);
  // Of the single-play modes only this one is sent to Finish, and the map is played before it is
  // asked for its finish popup.
  if (state == State::Finish) map->ShowPopupFinish();
  if (state == State::StageEnter) {
    EventScheduleManager::Instance().PlayScheduledEvent(EventData::ExposureType::Entrance_TimeRace);
  }
}

void PhaseStage::OnPlayStarted() {
  constexpr auto kCategory = AnalyticsDefine::Category::TimeRaceStart;
  GoogleAnalytics::SendEvent(EnumName(kCategory),
                             GetAcionValue(kCategory, GlobalData::Instance().selected_stage_index));
}

void PhaseStage::ShowResult(StageResult result) {
  // It is a first clear while the player's row of this season has no end time.
  RankingManager& rankings = RankingManager::Instance();
  const int period = rankings.GetPeriodKeyFromProperty(Enum_RankingType::Challenge);
  const auto item = rankings.GetMyItem(Enum_RankingType::Challenge, period);
  // Read before the end is sent, because the answer can fill in the end time. A player without a
  // row gets false.
  const bool isFirstClear = item && item->GetEndTimeTicks() <= 0;
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupTimeRaceResult>("PanelPopupTimeRaceResult");
  UIPopupPanelManager::PlayPopup(popup);
  popup->SetData(GlobalData::Instance().selected_stage_index, result.grade, result.points,
                 {this, &PhaseStage::onEndResult}, period, isFirstClear);
  // The server learns only whether the stage was cleared: None sends false, and every other grade
  // sends true.
  AccountNetworkFrame::Instance().SendSingleEnd(result.grade != CommonDefines::ScoreGrade::None);
  // Touches stay blocked until OnSingleEndResult, so the popup is not answered before the server
  // has said whether the season still runs.
  PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
  EventScheduleManager::Instance().PlayScheduledEvent(EventData::ExposureType::Result_TimeRace);
}

void PhaseStage::Retry() {
  AccountNetworkFrame& account = AccountNetworkFrame::Instance();
  // The preset list counts from 0 and the stages from 1: stage 3 reads challenge_preset[2]. Stage
  // 0, a stage past the end of the list and an entry that is not a number all lead back to the
  // map.
  const int index = GlobalData::Instance().selected_stage_index - 1;
  const bool isListed = index >= 0 && index < std::ssize(account.challenge_preset);
  const std::optional<int> id = isListed ? Text::TryParse<int>(account.challenge_preset[index]) : std::nullopt;
  if (!id) {
    Debug::LogError("Not Exist Challenge Data!!");
    return ChangeState(State::StageEnter);
  }
  account.SendSingleStart(Enum_SinglePlayType::Challenge, *id, index);
  PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
}

void PhaseStage::BindMessages(MessageBindings& bind) const {
  BasePhase::BindMessages(bind);
  bind.On(GS2CProtocol::SingleStartResult, eMethodSequence::Second, &PhaseStage::OnSingleStartResult);
  bind.On(GS2CProtocol::SingleEndResult, eMethodSequence::Second, &PhaseStage::OnSingleEndResult);
}

void PhaseStage::OnSingleStartResult(const Pack_ErrCode& packet) {
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
  switch (packet.errCode) {
    case ErrCode::ErrorNone: return ChangeState(State::AssetLoad);
    case ErrCode::RankProperty_period_Changed:  // on the first stage a new season loses nothing
      // Retry sends the start again and puts back the touch block that was lifted above.
      return GlobalData::Instance().selected_stage_index == 1 ? Retry() : ShowSeasonResetBox();
    case ErrCode::Insufficient_Stamina_Count: {
      // A scheduled entrance deal takes precedence; the recharge popup for tickets opens only when
      // there is none.
      EventScheduleManager& deals = EventScheduleManager::Instance();
      const auto deal = deals.GetScheduledEvent(EventData::ExposureType::Entrance_TimeRace);
      return deal ? deals.ExecuteScheduledEvent(deal)
                  : PanelPopupMultiRecharge::ShowFor(Enum_ProductFamily::Tickets, {});
    }
    default: return Debug::LogWarning(Format("OnSingleStartResult : {0}", packet.errCode));
  }
}

void PhaseStage::OnSingleEndResult(const Pack_SingleResult& packet) {
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
  // A changed season is not treated as a failure: the times are still stored. Any other error
  // leaves the ranking row as it was.
  const bool isNewSeason = packet.errCode == ErrCode::RankProperty_period_Changed;
  if (packet.errCode != ErrCode::ErrorNone && !isNewSeason) return;

  RankingManager::Instance().SetMyItemChallengeStart(packet.startTicks);
  // The end time waits until all stages are cleared; until it is set, ShowResult goes on passing a
  // first clear to the popup.
  if (HasClearedAllStages()) RankingManager::Instance().SetMyItemChallengeEnd(packet.endTicks);
  if (isNewSeason) {
    AccountNetworkFrame::Instance().RequestRankProperties();
    ShowSeasonResetBox();
  }
}

void PhaseStage::ShowSeasonResetBox() {
  PanelPopupMessage::ShowOk(Localization::Get("MessageBox_TimeRaceRankingResetTitle"),
                            Localization::Get("MessageBox_TimeRaceRankingReset"),
                            {this, &PhaseStage::CallbackResetStage});
}

void PhaseStage::CallbackResetStage() {
  // The map is a page: opened over the stage's result it would hide that popup, whose buttons would still take
  // taps through the map's open ground. A result of the ended season stays in front, and each of its buttons
  // leads back to the map; one that waited on a retry which the new season refused has nothing left to offer.
  auto* result = PopupUI::Instance().GetPanel<PanelPopupTimeRaceResult>("PanelPopupTimeRaceResult");
  if (result && result->IsIn()) {
    if (result->IsSeasonChanged()) return;
    result->Out();
  }
  ChangeState(State::StageEnter);
}
