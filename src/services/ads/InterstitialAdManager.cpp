#include "services/ads/InterstitialAdManager.h"

#include "base/Settings.h"
#include "platform/outside/Outside.h"
#include "services/ads/VideoAdManager.h"

void InterstitialAdManager::Init() { VideoAdManager::Init(); }

// At the ad service, the interstitial's placement bears the game's id as its name.
void InterstitialAdManager::ShowInterstitial() {
  Outside<VideoAdService>().Show(Settings::Get("video_ad_game_id"), {});
}
