/*
 * Presents the end of a saga stage and reports the player's next step through m_eventResult.
 * SetData must come first: it stores the result, sets up the share button and shows the clear or
 * failure blocks. OnIn then starts two sequences side by side, CountUp for the score and Close for
 * the reward and the late buttons. Retry, Next and Menu end in the callback, while Share goes to
 * Facebook, then to the server, and finishes in OnShareFacebookAck.
 */
#include "lobby/saga/PanelPopupSagaResult.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/messages/GenericRecords.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/saga/PanelPopupSagaResultMedal.h"
#include "lobby/saga/SagaGrades.h"
#include "lobby/saga/SagaHearts.h"
#include "lobby/saga/UIObjectChallenge.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"

using CommonDefines::PhasePlayEndType;
using LogManager::eEventType;

namespace {

// Upper limit for the count; CountUp shortens it when the medal won would otherwise be reached
// after kMedalShown.
constexpr float kCountTime = 0.8f;
constexpr float kMedalShown = 0.25f;  // when the result clip begins to fade the medal in
constexpr float kAdmireTime = 2;      // before the reward and the buttons

// What depends on the grade. shareRow is a row ID in the share table, and reward points to the
// column of the stage row that holds the medal's coins. For a failure reward is null, so it may be
// followed only after a clear.
struct Outcome {
  AttachedSoundData crowd;
  eEventType event;
  int shareRow;
  int TableHeader_ChallengeSagaData::*reward;
};

const Outcome& OutcomeOf(CommonDefines::ScoreGrade grade) {
  using enum AttachedSoundData;
  using Row = TableHeader_ChallengeSagaData;
  // Indexed by the number of the grade, so the order must stay failure, bronze, silver, gold. A
  // grade outside these four makes at() throw.
  static constexpr std::array<Outcome, 4> kOutcomes{{
      {SE_CHALLENGEFAIL, eEventType::Stage_n_fail_total, 2, nullptr},
      {SE_BRONZEMEDALCROWD, eEventType::Stage_n_Complete_Bronze, 4, &Row::BronzeMedalCoinReward},
      {SE_SILVERMEDALCROWD, eEventType::Stage_n_Complete_Silver, 3, &Row::SilverMedalCoinReward},
      {SE_GOLDMEDALCROWD, eEventType::Stage_n_Complete_Gold, 2, &Row::GoldMedalCoinReward},
  }};
  return kOutcomes.at(static_cast<size_t>(grade));
}

}  // namespace

// The stage and grade are stored before OfferShare and PlayResult run, as both depend on them.
void PanelPopupSagaResult::SetData(int stage, ScoreGrade grade, int game_point, EndCallback eventResult) {
  SoundManager::Instance().StopBGM();
  m_stage_index = GlobalData::Instance().curStageID = stage;
  m_grade = GlobalData::Instance().curGrade = grade;
  m_gamepoint = game_point;
  m_eventResult = std::move(eventResult);
  // Clearing m_isRetrying makes the buttons answer again when the popup is used after a retry.
  m_activeShare = m_isRetrying = false;
  scriptMedals->SetGameResult(grade);

  objGold->SetActive(grade == ScoreGrade::Gold);
  objSilver->SetActive(grade == ScoreGrade::Silver);
  objBronze->SetActive(grade == ScoreGrade::Bronze);
  objHeart->SetActive(!IsCleared() && HeartRules::ChargesFailuresOnly());
  OfferShare();
  PlayResult();
}

void PanelPopupSagaResult::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::ShareFaceBookAck, eMethodSequence::Third, &PanelPopupSagaResult::OnShareFacebookAck);
}

void PanelPopupSagaResult::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnMenu, btnNext, btnRetry, btnFBShare}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupSagaResult::OnClickBtn};
  }
}

void PanelPopupSagaResult::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  for (SceneObject* tick : {objClearBronzeMission, objClearSilverMission, objClearGoldMission}) tick->SetActive(false);
  // CountUp looks up goals.at(won - 1), which would be out of range for a failure, hence the
  // check.
  if (IsCleared()) StartSequence(CountUp());
  StartSequence(Close());
}

void PanelPopupSagaResult::OnOut() {
  Super::OnOut();
  // Withdraws the callback, so a share that is answered later does not reach a closed popup.
  FacebookInterface::Instance().CancelShareLink({this, &PanelPopupSagaResult::OnShareLinkCallback});
}

void PanelPopupSagaResult::OfferShare() {
  GlobalData& global = GlobalData::Instance();
  const bool canShare = global.IsNetPlay() && FacebookInterface::IsLoggedIn();
  // The button needs a clear as well, but the bonus below is filled in for a failure too.
  btnFBShare->SetActive(canShare && IsCleared());
  if (!canShare) return;

  const int rewardId = TableManager::GetConfigValue<int>("RewardForFacebookShareCompleted");
  const auto reward = TableManager::GetData<TableHeader_Reward>(rewardId);
  objFBShareBonus->SetActive(global.FBShareReward() > 0);
  labelFBShareBonus->SetText(ToText(reward ? reward->Chip : 0));
}

void PanelPopupSagaResult::PlayResult() {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_CHALLENGERESULT);
  labelTitle->SetText(Format(Localization::Get(IsCleared() ? "SagaResult_Clear" : "SagaResult_Fail"), m_stage_index));
  for (Label* label : {labelClearPoint, labelFailPointA, labelFailPointB}) label->SetText(ToText(m_gamepoint));
  if (const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(m_stage_index)) {
    const std::string goal = Localization::Get(row->Mission_Desc);
    labelGoalBronze->SetText(Format(goal, row->ClearConditionValue1));
    labelGoalSilver->SetText(Format(goal, row->ClearConditionValue2));
    labelGoalGold->SetText(Format(goal, row->ClearConditionValue3));
  }

  // Everything is hidden first because ShowClear and ShowFailure only switch on their own blocks;
  // otherwise those of an earlier result would remain.
  for (SceneObject* block :
       {objClear, objClear2, objClearBtn, objFail, objFail2, objFailA, objFailB, objFailBtn, objFailMessage}) {
    block->SetActive(false);
  }
  IsCleared() ? ShowClear() : ShowFailure();
}

// A clear logs two events, one for its medal and one for the total; a failure logs just one.
void PanelPopupSagaResult::Announce() const {
  SoundManager::Instance().PlaySE(OutcomeOf(m_grade).crowd);
  LogManager::SendLog(OutcomeOf(m_grade).event, m_stage_index);
  if (IsCleared()) LogManager::SendLog(eEventType::Stage_n_Complete_total, m_stage_index);
}

void PanelPopupSagaResult::ShowFailure() {
  Announce();
  const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
  objFail->SetActive(true);
  objFail2->SetActive(true);
  // Offered only while the local record exists and has stamina left.
  objFailBtn->SetActive(record && record->stamina > 0);
  (HeartRules::ChargesEveryPlay() ? objFailB : objFailA)->SetActive(true);
  btnNext->SetActive(false);
}

void PanelPopupSagaResult::ShowClear() {
  GlobalData& global = GlobalData::Instance();
  const std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  // Without a local record the method ends here, with no sound, no log and no clear blocks.
  if (!record) return;
  const SagaGrades before{record->Grades()};
  // Only a first clear raises the event, judged by the grade still in the local record. The size
  // check leaves out the end of the list: with 10 entries, stage 9 can raise it but stage 10
  // cannot.
  if (before.Of(m_stage_index) == ScoreGrade::None && m_stage_index < std::ssize(before.list)) {
    global.challenge_move_event = true;
  }
  Announce();
  objClear->SetActive(true);
  objClear2->SetActive(true);
  // Stays hidden until Close shows it, after any reward popup has gone.
  btnMenu->SetActive(false);
}

// Holds back the buttons for kAdmireTime. After a clear outside offline mode it also waits for
// PayMedal, so the reward popup is closed before the medals and buttons appear.
Sequence PanelPopupSagaResult::Close() {
  co_await Seconds(kAdmireTime);
  if (IsCleared() && GlobalData::Instance().game_mode2 != CommonDefines::GameMode::Offline) {
    co_await PayMedal();
    scriptMedals->Show();
  }
  btnMenu->SetActive(true);
  objClearBtn->SetActive(IsCleared());
  btnNext->SetActive(IsCleared());
}

// The score counts up past each medal's goal, ticking it off, and is past the medal won by the time that shows.
Sequence PanelPopupSagaResult::CountUp() {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(m_stage_index);
  const std::array goals{row ? row->ClearConditionValue1 : 0, row ? row->ClearConditionValue2 : 0,
                         row ? row->ClearConditionValue3 : 0};
  const std::array ticks{objClearBronzeMission, objClearSilverMission, objClearGoldMission};
  const int won = static_cast<int>(m_grade);
  const int points = std::max(m_gamepoint, 1);
  // Kept between 1 and the score, so the division below never meets zero and the medal's moment
  // falls within the count.
  const int wonGoal = std::clamp(goals.at(won - 1), 1, points);
  // Picks a length that reaches the won goal by kMedalShown. With goals 100, 200 and 300, a score
  // of 250 wins silver: 0.25 * 250 / 200 gives 0.3125 seconds, so bronze is ticked at 0.125 and
  // silver at 0.25.
  const float seconds = std::min(kCountTime, kMedalShown * static_cast<float>(points) / static_cast<float>(wonGoal));
  labelClearPoint->SetText("0");
  labelClearPoint->CountTo(m_gamepoint, seconds);
  float passed = 0;
  for (int medal = 0; medal < won; ++medal) {
    const float reached = seconds * static_cast<float>(std::clamp(goals.at(medal), 0, points)) / points;
    // Waits only for the time since the previous tick; a goal no higher than the one before gives
    // no negative wait.
    co_await RealSeconds(std::max(reached - passed, 0.f));
    passed = std::max(passed, reached);
    ticks.at(medal)->SetActive(true);
  }
}

Sequence PanelPopupSagaResult::PayMedal() {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(m_stage_index);
  // A missing row or a reward of zero coins skips the popup, and Close goes straight on.
  if (!row || (*row).*OutcomeOf(m_grade).reward <= 0) co_return;
  auto* reward = PopupUI::Instance().GetPanel<PanelPopupRewardComplete>("PanelPopupRewardComplete");
  if (!reward) co_return;
  reward->SetData(PeriodRewardType::SuccessInGame);
  UIPopupPanelManager::PlayPopup(reward);
  while (reward->IsIn()) co_await NextFrame();
}

void PanelPopupSagaResult::OnClickBtn(SceneObject& button) {
  // Once a retry has begun no button reacts, so a second tap cannot pay for another play or report
  // another ending.
  if (m_isRetrying) return;
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnRetry) {
    Retry();
  } else if (&button == btnNext) {
    Next();
  } else if (&button == btnFBShare) {
    Share();
  } else {
    LogManager::SendLog(eEventType::Stage_n_Press_Menu, m_stage_index);
    m_eventResult(PhasePlayEndType::None);
    Out();
  }
}

void PanelPopupSagaResult::Retry() {
  GlobalData::Instance().bSagaWithFreeVideo = false;
  const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
  if (!record) return;
  // With no stamina nothing is paid here; FreeRetry is handed over as the callback and starts the
  // play if it is called.
  if (record->stamina == 0) return SagaHearts::OfferMore({this, &PanelPopupSagaResult::FreeRetry});
  SagaHearts::PayForPlay(*record);
  m_isRetrying = true;
  m_eventResult(PhasePlayEndType::RetryGame);
}

// Like the end of Retry, but the play is counted as free instead of being paid for.
void PanelPopupSagaResult::FreeRetry() {
  const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
  if (!record) return;
  SagaHearts::CountFreePlay(*record);
  m_isRetrying = true;
  m_eventResult(PhasePlayEndType::RetryGame);
}

void PanelPopupSagaResult::Next() {
  GlobalData::Instance().bSagaWithFreeVideo = false;
  // Remembers the stage just finished, not the one that follows.
  Preferences::SetInt(UIObjectChallenge::kChosenStageKey, m_stage_index);
  const auto stages = TableManager::GetRows<TableHeader_ChallengeSagaData>();
  if (stages.empty()) {
    m_eventResult(PhasePlayEndType::None);
  } else if (m_stage_index == stages.back()->ID) {
    PanelPopupMessage::ShowOk({}, Localization::Get("Challenge_Continued"),
                              [end = m_eventResult] { end(PhasePlayEndType::None); });
  } else {
    LogManager::SendLog(eEventType::Stage_n_Press_Next, m_stage_index);
    m_eventResult(PhasePlayEndType::NextStage);
  }
  Out();
}

void PanelPopupSagaResult::Share() {
  const auto post = TableManager::GetData<TableHeader_SNSShareData>(OutcomeOf(m_grade).shareRow);
  if (!post) return;
  // Marks one share as pending, for OnShareLinkCallback to use up.
  m_activeShare = true;
  const std::string body =
      Format(Localization::Get(post->Body), UserManager::LocalPlayer()->NickName(), m_stage_index, m_gamepoint);
  FacebookInterface::Instance().RequestShareLink({this, &PanelPopupSagaResult::OnShareLinkCallback},
                                                 UrlData::GetLandingPage(), Localization::Get(post->Title), body,
                                                 post->IconURL);
}

void PanelPopupSagaResult::OnShareLinkCallback(bool success, const SocialNetworkService::Result& result) {
  // The exchange clears the mark as it reads it, so a repeated callback for the same share sends
  // no second request to the server.
  if (!result.IsSuccess() || !std::exchange(m_activeShare, false) || !success) return;
  btnFBShare->SetActive(false);
  AccountNetworkFrame::Instance().RequestShareFacebook(CommonDefines::ESocialShareType::ClearChallenge, 0,
                                                       static_cast<Enum_SingleRewardType>(m_grade));
}

// The reward popup waits for the server's confirmation; an error code ends the matter without one.
void PanelPopupSagaResult::OnShareFacebookAck(const Pack_ErrCode& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return;
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupShareReward"));
}
