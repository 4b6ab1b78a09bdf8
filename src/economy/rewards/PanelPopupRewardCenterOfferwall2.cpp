/*
 * Runs a ladder of videos in which just the next step can be claimed, and then only once its
 * opening time has come. GlobalData holds the position on the ladder; this panel keeps the cool
 * times and opening times, filled at the first showing. CollectTimer redraws the steps through
 * SetButton twice a second and asks for new ladder data when the reset time passes. A click
 * requests the next video, OnVideoComplete requests its reward, and the server's answer sets the
 * following opening time and opens the reward popup. Consent answers lead back to the offer wall
 * or to a video, depending on who asked.
 */
#include "economy/rewards/PanelPopupRewardCenterOfferwall2.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/analytics/LogManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MessageBindings.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/profile/UIObjectProfile.h"

using enum PeriodRewardType;

namespace {

constexpr float kTick = 0.5f;
// Rows of the ladder table are numbered 1 to 6, while the widgets and times are indexed 0 to 5.
constexpr int kSteps = 6;

// Pads both parts to two digits: 5 and 7 give "05:07".
std::string TwoParts(std::int64_t minutes, std::int64_t seconds) { return Format("{0:D2}:{1:D2}", minutes, seconds); }

}  // namespace

void PanelPopupRewardCenterOfferwall2::BindMessages(MessageBindings& bind) const {
  using Self = PanelPopupRewardCenterOfferwall2;
  Super::BindMessages(bind);
  CenterRewards::BindVideoAnswers<Self>(bind);
  bind.On(GS2CProtocol::NotifyProgressiveVideoADInfo, eMethodSequence::Third, &Self::OnNotifyProgressiveVideoADInfo);
  bind.On(GS2CProtocol::RewardProgressiveVideoADAck, eMethodSequence::Third, &Self::OnRewardProgressiveVideoADResult);
}

void PanelPopupRewardCenterOfferwall2::OnAwake() {
  Super::OnAwake();
  const Delegate<void(SceneObject&)> click{this, &PanelPopupRewardCenterOfferwall2::OnClickBtn};
  TouchArea::Of(*btnClose).onClick = click;
  TouchArea::Of(*btnReward).onClick = click;
  // The offer wall button is optional in the layout, so it is tested before it is wired.
  if (btnOfferwall) TouchArea::Of(*btnOfferwall).onClick = click;
  for (size_t step = 0; step < btnVideo.size() && step < kSteps; ++step) TouchArea::Of(*btnVideo[step]).onClick = click;
}

void PanelPopupRewardCenterOfferwall2::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // A request left unanswered at the last closing must not keep this showing from asking again.
  m_bLoadiing = false;
  // The vectors are appended to, so filling them at each showing would make them grow. Later
  // showings keep the times gathered so far.
  if (isFirstCall) {
    const DateTime now = Clock::UtcNow();
    for (int id = 1; id <= kSteps; ++id) {
      const auto row = TableManager::GetData<TableHeader_ProgressiveVideoAds>(id);
      const int cooltime = row ? row->Cooltime : 0;
      timer.push_back(static_cast<float>(cooltime));
      dateTimes.push_back(now.AddSeconds(cooltime));
    }
    // A seventh entry: when all six steps are done the position is 6, and that index must still be
    // valid.
    dateTimes.push_back(now.AddDays(1));
    const GlobalData& global = GlobalData::Instance();
    // The position counts finished steps, so it is also the index of the next one. At 2 the third
    // step takes its opening time from LastAdTime; at 0 the time worked out above stands.
    const int step = global.SequenceID();
    if (step > 0 && step < static_cast<int>(dateTimes.size()))
      dateTimes[static_cast<size_t>(step)] = global.LastAdTime();
  }
  SetButton();
  objRewardEffect->SetActive(false);
  // The purse that the rewards fill, and hearts as on the screens that open it; no league record.
  if (auto* profile = GetAttachedScript<UIObjectProfile>("ItemBarMain")) {
    profile->SetVisualSet(UIObjectProfile::VisualSet::StaminaSet);
  }
  CenterRewards::ShowLocalProfile(*this);
  StartSequence("CollectTimer", CollectTimer());
}

void PanelPopupRewardCenterOfferwall2::OnFocus() {
  Super::OnFocus();
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardCenterOfferwall2::OnOut() {
  Super::OnOut();
  StopSequence("CollectTimer");
}

void PanelPopupRewardCenterOfferwall2::OnEventEscape() { CenterRewards::CloseOnEscape(*this, *btnClose); }

void PanelPopupRewardCenterOfferwall2::SetButton() {
  btnReward->SetActive(false);
  btnWait->SetActive(false);
  objRewardEffect->SetActive(true);
  // A server message can call this before the first OnIn has filled the times.
  if (dateTimes.empty()) return;  // not shown yet

  const int next = GlobalData::Instance().SequenceID();
  // Read once, so that all steps are measured against the same moment.
  const DateTime now = Clock::UtcNow();
  // Stops at the shortest of these four lists. The lists that ShowStep uses but that are not
  // counted here, such as btnVideoClear, btnIcon and labelBtnTimer, have to be at least as long.
  const size_t steps = std::min({btnVideo.size(), labelVideo.size(), btnTimer.size(), timer.size()});
  for (size_t step = 0; step < steps; ++step) ShowStep(step, next, now);
}

// Draws one step as done, next or locked by comparing its index with the position. With next at 2,
// steps 0 and 1 are cleared, step 2 is the current one and 3 to 5 are locked.
void PanelPopupRewardCenterOfferwall2::ShowStep(size_t step, int next, DateTime now) {
  btnVideo[step]->SetActive(true);
  btnVideoClear[step]->SetActive(false);
  btnVideoLock[step]->SetActive(false);

  // Ladder rows count from 1, so index 0 reads row 1. A row without chips is shown as cash, and a
  // missing row as 0 cash.
  const auto reward = CenterRewards::LadderReward(static_cast<int>(step) + 1);
  if (reward && reward->Chip > 0) {
    labelVideo[step]->SetText(Format("{0:#,0} {1}!", reward->Chip, Localization::Get("CategoryChip")));
  } else {
    labelVideo[step]->SetText(Format("{0:#,0} {1}", reward ? reward->Cash : 0, Localization::Get("CategoryCash")));
  }

  const auto index = static_cast<int>(step);
  const auto cooltime = static_cast<std::int64_t>(timer[step]);
  const TimeSpan span = dateTimes[step] - now;
  // Locked steps show a time throughout; the next step does so just until it opens.
  const bool isCounting = index > next || (index == next && span > TimeSpan());
  btnVideoLock[step]->SetActive(index > next);
  btnVideoClear[step]->SetActive(index < next);
  btnVideo[step]->SetActive(index >= next);
  btnTimer[step]->SetActive(isCounting);
  btnIcon[step]->SetActive(!isCounting);
  if (index == next) {
    labelBtnTimer[step]->SetText(TwoParts(span.Minutes(), span.Seconds()));
  } else {
    // Steps other than the next show their full cool time, not a running one: 90 seconds gives
    // "01:30".
    labelBtnTimer[step]->SetText(TwoParts(cooltime / 60, cooltime % 60));
  }
}

void PanelPopupRewardCenterOfferwall2::OnClickBtn(SceneObject& button) {
  if (&button == btnClose) return CenterRewards::CloseBy(*this, button);
  if (&button == btnReward) {
    HapticManager::Instance().Play(HapticManager::Type::Impact_medium);
    const std::optional<int> row = CenterRewards::CenterId(FreeChip);
    if (row)
      NetworkManager::Instance().RequestRecvPeriodReward(
          {this, &PanelPopupRewardCenterOfferwall2::OnPeriodRewardResult}, *row);
    return;
  }
  if (&button == btnOfferwall) return ClickOfferwall(button);

  // The remaining buttons are told apart by address, and the place in the list is the step.
  const auto found = std::ranges::find(btnVideo, &button, [](const Ref<SceneObject>& each) { return each.Get(); });
  if (found == btnVideo.end()) return;
  const auto step = static_cast<size_t>(found - btnVideo.begin());
  const int next = GlobalData::Instance().SequenceID();
  // Locked and counting steps keep their button active, so the refusal has to happen here. The
  // size is tested before the time is read.
  if (static_cast<int>(step) != next || step >= dateTimes.size() || dateTimes[step] > Clock::UtcNow()) return;
  SoundManager::Instance().PlayBtnSE(button);
  // The request counts from 1: with two steps done, next is 2 and the third video is asked for as
  // 3.
  NetworkManager::Instance().RequestRewardProgressiveVideoAD(next + 1);
}

// The offer wall only asks for consent; it opens nothing.
void PanelPopupRewardCenterOfferwall2::ClickOfferwall(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (!GlobalData::Instance().ShowTargerAdPopup()) return;
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupTargetedAd>("PanelPopupTargetedAd");
  // Set before the popup plays, so that it is in place when the popup is shown.
  popup->SetPopupContext("offerwall");
  UIPopupPanelManager::PlayPopup(popup);
}

Sequence PanelPopupRewardCenterOfferwall2::CollectTimer() {
  while (true) {
    const TimeSpan freeChips = PeriodRewardManager::Instance().GetCooldownTime(FreeChip, 0);
    if (freeChips >= TimeSpan()) labelTimer->SetText(GlobalData::GetRewardCenterTime(freeChips));
    // Every tick, so that the next step's countdown runs.
    SetButton();

    // The restart is a time of the device's own clock, so it is measured on that clock.
    const DateTime reset = GlobalData::Instance().SequenceResetTime();
    const DateTime now = Clock::Now();
    // The flag lets one request out per passing of the reset time. If the reset was 0.2 seconds
    // ago, this tick asks; the next one takes the other branch with about minus 0.7 seconds left,
    // hides the countdown and calls ResetReward. That goes on until OnNotifyProgressiveVideoADInfo
    // clears the flag.
    if (!m_bLoadiing && now > reset) {
      m_bLoadiing = true;
      NetworkManager::Instance().NotifyRefreshProgressiveVideoAdInfo();
    } else {
      const TimeSpan left = reset - now;
      labelVideoTimer->Node().SetActive(left >= TimeSpan());
      if (left < TimeSpan()) ResetReward();
      labelVideoTimer->SetText(Format("{0} {1}", Localization::Get("RankingChallenge_Popup_ResetAfter"),
                                      GlobalData::GetRewardCenterTime(left)));
    }
    co_await Seconds(kTick);
  }
}

void PanelPopupRewardCenterOfferwall2::ResetReward() {
  // Passes position 0, the start of the ladder, together with the present UTC time.
  NetworkManager::Instance().UpdateAdInfo(0, Clock::UtcNow().ToFileTime());
}

// Called by name: PeriodRewardManager sends "OnVideoComplete" to the requester, so a new name has
// to be changed there and in MESSAGES too. The second half of the outcome is the number that came
// with the video request, and it goes on to the server as the step to reward.
void PanelPopupRewardCenterOfferwall2::OnVideoComplete(PeriodRewardManager::VideoOutcome outcome) {
  SoundManager& sound = SoundManager::Instance();
  if (AudioSource* music = sound.GetSourceBGM()) music->SetVolume(1);
  if (outcome.first == SuccessiveVideo) AccountNetworkFrame::Instance().RequestRewardProgressiveVideoAD(outcome.second);
}

void PanelPopupRewardCenterOfferwall2::OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& info) {
  Debug::LogWarning("Popup Refresh");
  m_bLoadiing = false;
  // Stored before SetButton, which reads the position back from GlobalData.
  GlobalData::Instance().SetProgressiveVideoADInfo(info);
  SetButton();
}

void PanelPopupRewardCenterOfferwall2::OnRewardProgressiveVideoADResult(
    const Pack_RewardProgressiveVideoADResult& result) {
  using enum ErrCode;
  switch (result.Code) {
    case ErrorNone: {
      const GlobalData& global = GlobalData::Instance();
      // The position is read here and not taken from the answer, so GlobalData must already hold
      // the new one. After the third video it is 3, and dateTimes[3] receives the opening time of
      // the fourth.
      const int step = global.SequenceID();
      if (step > 0 && step <= kSteps && static_cast<size_t>(step) < dateTimes.size()) {
        dateTimes[static_cast<size_t>(step)] = global.LastAdTime();
        LogManager::SendLog(LogManager::eEventType::ad_reward, "reward");
      }
      auto* complete = PopupUI::Instance().GetPanel<PanelPopupRewardComplete>("PanelPopupRewardComplete");
      // The type has to be set before PlayPopup, because the popup picks its content by it while
      // opening.
      complete->SetData(SuccessiveVideo);
      return UIPopupPanelManager::PlayPopup(complete);
    }
    case ProgressiveVideoAD_Error_Invalid_SequenceID:
      return PanelPopupMessage::ShowOk({}, Localization::Get("Popup_VideoAd_Again_Info4"));
    case ProgressiveVideoAD_Error_Reset_SequenceID:
      return PanelPopupMessage::ShowOk({}, Localization::Get("Popup_VideoAd_Again_Info5"));
    case ProgressiveVideoAD_Error_Aleady_Play_All_VideoAD:
      return PanelPopupMessage::ShowOk({}, Localization::Get("Popup_VideoAd_Again_Info6"));
    default:
      PanelPopupMessage::ShowOk({}, Localization::Get("Popup_VideoAd_Again_Info4"));
      Debug::LogWarning("OnRewardProgressiveVideoADResult Error : " + EnumName(result.Code));
  }
}

void PanelPopupRewardCenterOfferwall2::OnPeriodRewardResult(const Pack_PeriodResult& result) {
  CenterRewards::TakeCenterClaim(*this, result, {this, &PanelPopupRewardCenterOfferwall2::SetButton});
}

void PanelPopupRewardCenterOfferwall2::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer) {
  using enum GlobalData::ShowPolicyType;
  // Remembers which question the player was answering, so the consent resumes that action and
  // answers meant for other askers are left alone.
  const GlobalData::ShowPolicyType asker = GlobalData::Instance().show_policy_type;
  if (answer.code != ErrCode::ErrorNone || (asker != Offerwall && asker != Ad)) return;
  if (!CenterRewards::IsVideoAllowed())
    return PanelPopupMessage::ShowOk({}, Localization::Get("ConsentTargetedVideoAdOfferWallNo"));
  if (asker == Offerwall && btnOfferwall) return ClickOfferwall(*btnOfferwall);
  if (asker == Ad) CenterRewards::ShowVideo(Video);
}
