/*
 * Runs one rewarded video from the request to the reward. ShowAds takes the single slot by setting
 * m_activatedType, quiets and blocks the game, and gives the network a callback. AdFinished then
 * starts HandleResult, which waits for the app's focus, passes the outcome to PeriodRewardManager
 * and undoes what ShowAds did. Init and SetGDPR only set up the network and keep no state here.
 */
#include "services/ads/VideoAdManager.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/session/CommonRules.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

// Null marks a type without an ad, which ShowAds refuses before it changes any state. Some types
// share a placement, so the type can't be found again from the placement.
const char* PlacementOf(PeriodRewardType type) {
  switch (type) {
    using enum PeriodRewardType;
    case FreeRoulette:
    case VideoAd_FreeSpin: return "Free_Spin_Win_Play";
    case Video:
    case SuccessiveVideo: return "Free_Coins_Progressive_Reward_Center";
    case FreeChipVideo: return "Free_Double_Hourly_Coins";
    case FreeChipVideo_GameResult: return "Free_3_Daily_Match_Coins";
    case VideoAd_FreeClassic: return "Free_Lowest_Entry_Classic_Match";
    case VideoAd_FreeRush: return "Free_Lowest_Entry_Rush_Match";
    case VideoAd_FreeChallenge: return "Free_Play_Hearts";
    case VideoAd_FreeTimeRace: return "Free_Play_Stamina";
    case VideoAd_FreeBingo: return "Free_Lowest_Entry_Bingo_Match";
    default: return nullptr;
  }
}

}  // namespace

void VideoAdManager::Init() {
  VideoAdService& network = Outside<VideoAdService>();
  if (!network.IsSupported()) return;
  Debug::LogError("Initializing the video ads");
  // A test-mode setting that can't be parsed counts as true.
  network.Initialize(Settings::Get("video_ad_game_id"),
                     Text::TryParse<bool>(Settings::Get("video_ad_test_mode")).value_or(true));
}

void VideoAdManager::SetGDPR() {
  const int16_t answer = GlobalData::Instance().privacy_policy;
  Debug::Log(Format("GDPR code = {0}", answer));
  // Unanswered withholds consent only while ShowPolicy() is nonzero; with 0 it is sent as "true".
  const bool isStillToAsk = answer == GlobalData::kConsentUnanswered && CommonDefines::ShowPolicy() != 0;
  const bool isWithheld = answer == GlobalData::kConsentDeclined || isStillToAsk;
  Outside<VideoAdService>().SetMetaData("gdpr", "consent", isWithheld ? "false" : "true");
}

void VideoAdManager::ShowAds(PeriodRewardType type, PeriodRewardManager::VideoArg arg) {
  // The callback brings only a result, so the type and argument of the running ad must not be
  // overwritten; a second request is dropped.
  if (m_activatedType != PeriodRewardType::None) return;
  const char* placement = PlacementOf(type);
  if (!placement) return Debug::LogError("No ad placement for " + EnumName(type));

  m_activatedType = type;
  m_activatedArg = std::move(arg);
  SoundManager::Instance().StopBGM();
  PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
  AccountNetworkFrame::Instance().RequestNotifyExtendCheckPingTime(true);
  Outside<VideoAdService>().Show(placement, {this, &VideoAdManager::AdFinished});
}

void VideoAdManager::AdFinished(ShowResult result) { StartSequence(HandleResult(result)); }

Sequence VideoAdManager::HandleResult(ShowResult result) {
  while (!m_hasFocus) co_await NextFrame();
  SoundManager::Instance().PlayBGM(AttachedSoundData::BGM_LOBBY, 1);

  const bool hasFailed = result == ShowResult::Failed;
  (hasFailed ? Debug::LogError : Debug::Log)("Result " + EnumName(result));
  if (result == ShowResult::Finished) {
    PeriodRewardManager::Instance().ExecuteVideoRewards(m_activatedType, m_activatedArg);
  } else {
    // Every result but Finished comes here; a failure differs only in its log level and popup
    // text.
    PeriodRewardManager::Instance().ExecuteVideoFailed(m_activatedType, m_activatedArg);
    const char* term = hasFailed ? "Popup_VideoAd_Canceled_NoAd" : "Popup_VideoAd_Canceled";
    PanelPopupMessage::ShowOk({}, Localization::Get(term));
  }

  // Cleared only after the calls above have read them. From here on ShowAds accepts a new request.
  m_activatedType = PeriodRewardType::None;
  m_activatedArg = {};
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
  AccountNetworkFrame::Instance().RequestNotifyExtendCheckPingTime(false);
}
