/*
 * Presents the end of a time-race stage in two steps. SetData resets the panel and hides the
 * outcome, and OnSingleEndResult later reads the player's ranking item and lets PlayResult choose
 * the blocks and buttons. A click is reported through m_eventResult and the panel then closes,
 * except after a retry or a share in an unchanged season. Sharing is a side path that runs from
 * Share through the Facebook callback to a server request, whose acknowledgement opens the reward
 * popup.
 */
#include "lobby/timerace/PanelPopupTimeRaceResult.h"

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/RankUserItem.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/TimeRaceProgress.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "lobby/timerace/UIObjectChallengeTimeAttack.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/phases/PhaseManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/network/FacebookInterface.h"
#include "social/ranking/RankingManager.h"

using CommonDefines::PhasePlayEndType;

namespace {

constexpr float kMusicDelay = 0.8f;
constexpr int kShareRow = 5;
constexpr std::string_view kRunningTimer = "running";

}  // namespace

// Clears what the last result left behind before the new one is drawn. m_grade has to be stored
// before OfferShare, which asks IsCleared. The music stopped here comes back through ResumeMusic.
void PanelPopupTimeRaceResult::SetData(int stage, ScoreGrade grade, int /*game_point*/, EndCallback eventResult,
                                       int period, bool is_first_clear) {
  SoundManager::Instance().StopBGM();
  AniUtility::ResetPlay(animStart);
  m_stage_index = stage;
  m_grade = grade;
  m_eventResult = std::move(eventResult);
  m_period = period;
  m_is_first_clear = is_first_clear;
  m_change_period = m_activeShare = m_show_finish = false;
  userItem.reset();
  // Until the server answers, no layout of an earlier result may stand.
  HideResult();
  SetMapIcon();
  OfferShare();
}

void PanelPopupTimeRaceResult::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::SingleEndResult, eMethodSequence::Second, &PanelPopupTimeRaceResult::OnSingleEndResult);
  bind.On(GS2CProtocol::ShareFaceBookAck, eMethodSequence::Third, &PanelPopupTimeRaceResult::OnShareFacebookAck);
}

void PanelPopupTimeRaceResult::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnMenu, btnNext, btnRetry, btnFinish, btnFBShare}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupTimeRaceResult::OnClickBtn};
  }
}

void PanelPopupTimeRaceResult::OnOut() {
  Super::OnOut();
  // The delayed music, the per-frame clock and the share callback all act on this panel, so they
  // are withdrawn when it goes out. CancelShareLink has to name the same callback that Share
  // passed.
  CancelInvoke(&PanelPopupTimeRaceResult::ResumeMusic);
  StopSequence(kRunningTimer);
  FacebookInterface::Instance().CancelShareLink({this, &PanelPopupTimeRaceResult::OnShareLinkCallback});
}

void PanelPopupTimeRaceResult::HideResult() {
  for (SceneObject* block :
       {objClear, objClear2, objFail, objFail2, objNotClear, objAllClear, btnMenu, btnNext, btnRetry, btnFinish}) {
    block->SetActive(false);
  }
}

void PanelPopupTimeRaceResult::OfferShare() {
  const bool canShare = IsCleared() && FacebookInterface::IsLoggedIn();
  btnFBShare->SetActive(canShare);
  if (!canShare) return;
  const bool hasBonus = GlobalData::Instance().FBShareReward() > 0;
  objFBShareBonus->SetActive(hasBonus);
  if (!hasBonus) return;
  // Stands when the reward row is not found, in place of the amount of an earlier result.
  labelFBShareBonus->SetText("0");
  const int rewardId = TableManager::GetConfigValue<int>("RewardForFacebookShareCompleted");
  if (const auto reward = TableManager::GetData<TableHeader_Reward>(rewardId)) {
    labelFBShareBonus->SetText(ToText(reward->Chip));
  }
}

// One stage ahead of the map's, even on a failure.
void PanelPopupTimeRaceResult::SetMapIcon() {
  const SingleHistory* history = TimeRaceSeason::History();
  // For 15 stages and no history, current is 2: a leg spans three stages, so the flag stands two
  // thirds along the first leg. Once current passes the number of stages, Draw empties the legs
  // and leaves the flag where it is.
  const int current = history ? history->GetChallengeCurrentStage(true) + 1 : 2;
  const int stages = static_cast<int>(TimeRaceSeason::Stages().size());
  TimeRaceProgress::Of(stages, current).Draw(sprMapLine, sprMapIcon, *myFlag, false);
}

void PanelPopupTimeRaceResult::OnSingleEndResult(const Pack_SingleResult& packet) {
  userItem = RankingManager::Instance().GetMyItem(Enum_RankingType::Challenge, m_period);
  if (packet.errCode == ErrCode::RankProperty_period_Changed) {
    m_change_period = true;
    m_show_finish = userItem && userItem->GetEndTimeTicks() > 0;
  } else if (packet.errCode != ErrCode::ErrorNone) {
    // The run's state is unknown: the only way on is back to the map.
    btnMenu->SetActive(true);
    return;
  } else {
    // An end time above 0 marks a finished run. The first clear is also required here, so a stage
    // cleared again after the run is finished ends as an ordinary win.
    m_show_finish = userItem && userItem->GetEndTimeTicks() > 0 && m_is_first_clear;
  }
  PlayResult();
}

void PanelPopupTimeRaceResult::PlayResult() {
  m_isWin = IsCleared();
  SoundManager& sound = SoundManager::Instance();
  // Three outcomes share these switches: a win that finishes the season offers btnFinish alone,
  // another win offers btnMenu and btnNext, and a failure offers btnMenu and btnRetry.
  objNotClear->SetActive(!(m_isWin && m_show_finish));
  objAllClear->SetActive(m_isWin && m_show_finish);
  for (SceneObject* block : {objClear, objClear2}) block->SetActive(m_isWin);
  for (SceneObject* block : {objFail, objFail2, btnRetry}) block->SetActive(!m_isWin);
  btnMenu->SetActive(!(m_isWin && m_show_finish));
  btnNext->SetActive(m_isWin && !m_show_finish);
  btnFinish->SetActive(m_isWin && m_show_finish);
  if (m_isWin) {
    sound.PlaySE(AttachedSoundData::SE_GOLDMEDALCROWD);
    sound.PlaySE(AttachedSoundData::SE_FINALWIN);
    // m_show_finish is true only when OnSingleEndResult found userItem, so the pointer is not null
    // here.
    if (m_show_finish) labelMyRecord->SetText(TimeRaceSeason::RecordTime(userItem->GetCallengeClearTicks()));
  } else {
    sound.PlaySE(AttachedSoundData::SE_CHALLENGEFAIL);
    sound.PlaySE(AttachedSoundData::SE_FINALLOSE);
  }
  Invoke(&PanelPopupTimeRaceResult::ResumeMusic, kMusicDelay);
  // Ends a clock from an earlier answer before a new one writes to the same label.
  StopSequence(kRunningTimer);
  StartSequence(kRunningTimer, RunningTime());
}

void PanelPopupTimeRaceResult::ResumeMusic() {
  if (const PhaseManager* phases = PhaseManager::Instance_noneCreate()) phases->PlayBGM();
}

Sequence PanelPopupTimeRaceResult::RunningTime() {
  while (true) {
    // The clock is server time minus the start time, redrawn each frame; without an item or a
    // start time above 0 there is nothing to count from.
    if (userItem && userItem->GetStartTimeTicks() > 0) {
      labelMyStatus->SetText(TimeRaceSeason::RecordTime(TimeRaceSeason::ServerNow() - userItem->GetStartTimeTicks()));
    } else {
      labelMyStatus->SetTerm("TImeAttack_RecordNone");
    }
    co_await NextFrame();
  }
}

void PanelPopupTimeRaceResult::onAnimEventClearText() {
  if (m_isWin) {
    SoundManager::Instance().PlaySE(AttachedSoundData::SE_CLASSIC_RESULT_WIN);
    HapticManager::Instance().Play(HapticManager::Type::Notification_success);
  } else {
    HapticManager::Instance().Play(HapticManager::Type::Notification_error);
  }
}

void PanelPopupTimeRaceResult::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // A season that changed during the play leaves nothing to go on with, not even a share.
  if (m_change_period) {
    m_eventResult(PhasePlayEndType::None);
    return Out();
  }
  if (&button == btnFBShare) return Share();
  // Retry reports the choice without calling Out here, unlike the buttons below.
  if (&button == btnRetry) return m_eventResult(PhasePlayEndType::RetryGame);
  if (&button == btnNext) {
    Preferences::SetInt(UIObjectChallengeTimeAttack::kChosenStageKey, m_stage_index);
    const auto stages = TableManager::GetRows<TableHeader_ChallengeData>();
    // Stages count from 1: with 10 rows, stage 9 leads to NextStage and stage 10 ends with None.
    // An empty table counts as the last stage.
    const bool isLast = stages.empty() || m_stage_index == static_cast<int>(stages.size());
    m_eventResult(isLast ? PhasePlayEndType::None : PhasePlayEndType::NextStage);
  } else if (&button == btnFinish) {
    m_eventResult(PhasePlayEndType::Finish);
  } else {
    m_eventResult(PhasePlayEndType::None);
  }
  Out();
}

void PanelPopupTimeRaceResult::Share() {
  const auto post = TableManager::GetData<TableHeader_SNSShareData>(kShareRow);
  if (!post) return;
  // Marks a share started from this panel; the callback sends nothing to the server when the flag
  // is not set.
  m_activeShare = true;
  const std::string body = Format(Localization::Get(post->Body), UserManager::LocalPlayer()->NickName(), m_stage_index);
  FacebookInterface::Instance().RequestShareLink({this, &PanelPopupTimeRaceResult::OnShareLinkCallback},
                                                 UrlData::GetLandingPage(), Localization::Get(post->Title), body,
                                                 post->IconURL);
}

void PanelPopupTimeRaceResult::OnShareLinkCallback(bool success, const SocialNetworkService::Result& result) {
  // std::exchange reads and clears the flag in one step, so once a callback has spent it, another
  // for the same click sends no further request.
  if (!result.IsSuccess() || !std::exchange(m_activeShare, false) || !success) return;
  btnFBShare->SetActive(false);
  AccountNetworkFrame::Instance().RequestShareFacebook(CommonDefines::ESocialShareType::ClearTimeRace, 0, {});
}

void PanelPopupTimeRaceResult::OnShareFacebookAck(const Pack_ErrCode& packet) {
  if (packet.errCode != ErrCode::ErrorNone) return;
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupShareReward"));
}
