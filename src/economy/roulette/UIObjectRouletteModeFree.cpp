/*
 * Adds the video offer and the countdown to the base wheel while the free spin is on cooldown.
 * View and CollectEnd start the EndinTimer sequence, which swaps the video button and the
 * countdown; Clear and both video outcomes stop it. A click on the button mutes the sound and asks
 * for the video, and the outcome message restores the sound, then either requests the spin or
 * offers the button again.
 */
#include "economy/roulette/UIObjectRouletteModeFree.h"

#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "economy/rewards/CenterRewards.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"

using enum PeriodRewardType;

namespace {

constexpr float kTick = 0.5f;

int VideoSwitch() { return ConfigValues::FindInt("VideoFreeSpinOnOff").value_or(0); }

// The free-spin switch of the popup fires only at its own step, and only for a later tab.
bool SwitchesAt(int step) {
  // An absent key gives an empty optional, which equals no step, so nothing switches. With step 1
  // and ID 2, SwitchesAt(1) is true and SwitchesAt(0) false; with ID 1 both are false.
  const std::optional<int> at = ConfigValues::FindInt("FreeSpinSwitchStep");
  const std::optional<int> to = ConfigValues::FindInt("FreeSpinSwitchID");
  return at == step && to && *to > 1;
}

void SetMusicVolume(float volume) {
  SoundManager& sound = SoundManager::Instance();
  if (AudioSource* music = sound.GetSourceBGM(); music && music->Clip()) music->SetVolume(volume);
}

}  // namespace

void UIObjectRouletteModeFree::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnVideo).onClick = {this, &UIObjectRouletteModeFree::OnClickVideo};
}

void UIObjectRouletteModeFree::View(RouletteRewardCallback callback, RouletteEndCallback end_callback,
                                    Enum_RouletteType menu) {
  // The end callback is copied to the base and moved only on the next line; moving it here would
  // leave the video handlers without one.
  Super::View(std::move(callback), end_callback, menu);
  m_free_end_callback = std::move(end_callback);
  m_isSpinCollected = false;
  objVideo->SetActive(false);
  objTimer->SetActive(false);
  const bool isFree = PeriodRewardManager::Instance().IsAvailable(FreeRoulette);
  if (VideoSwitch() > 0 && !isFree) objVideo->SetActive(true);
  if (!isFree) {
    StopSequence("EndinTimer");
    StartSequence("EndinTimer", EndinTimer());
  }
}

void UIObjectRouletteModeFree::Clear() {
  Super::Clear();
  StopSequence("EndinTimer");
}

void UIObjectRouletteModeFree::CollectEnd() {
  Super::CollectEnd();
  // Set before the countdown starts, so that its first pass can already report to the popup.
  m_isSpinCollected = true;
  StopSequence("EndinTimer");
  StartSequence("EndinTimer", EndinTimer());
}

void UIObjectRouletteModeFree::ResumeSound() const {
  SetMusicVolume(1);
  SoundManager& sound = SoundManager::Instance();
  sound.PlayEnvBGM(sound.GetAudioClip(AttachedSoundData::AMB_ROULETTE));
}

void UIObjectRouletteModeFree::OnClickVideo(SceneObject& btn) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayBtnSE(btn);
  SetMusicVolume(0);
  sound.StopEnvBGM(sound.GetAudioClip(AttachedSoundData::AMB_ROULETTE));
  if (!CenterRewards::AskConsentFirst()) CenterRewards::ShowVideo(VideoAd_FreeSpin, {Ref<SceneObject>(&Node()), 0});
  if (m_free_end_callback) m_free_end_callback(false);
}

void UIObjectRouletteModeFree::OnVideoComplete(PeriodRewardManager::VideoOutcome arg) {
  if (arg.first != VideoAd_FreeSpin) return;
  ResumeSound();
  is_spin = true;
  // The countdown has to stop before the spin, or its next tick could bring the video button back.
  StopSequence("EndinTimer");
  objVideo->SetActive(false);
  objTimer->SetActive(false);
  AccountNetworkFrame::Instance().RequestRouletteWithVideoAD(Enum_RouletteType::FreeRoulette);
}

void UIObjectRouletteModeFree::OnVideoFailed(PeriodRewardManager::VideoOutcome arg) {
  if (arg.first != VideoAd_FreeSpin) return;
  ResumeSound();
  is_spin = false;
  StopSequence("EndinTimer");
  objVideo->SetActive(true);
  objTimer->SetActive(false);
  if (m_free_end_callback) m_free_end_callback(true);
}

Sequence UIObjectRouletteModeFree::EndinTimer() {
  const int videoSwitch = VideoSwitch();
  PeriodRewardManager& rewards = PeriodRewardManager::Instance();
  while (true) {
    // The label counts the free spin's cooldown even where the video's own decides the branch:
    // with 3 hours and 10 minutes left, it counts from 3 hours and the button returns after 10
    // minutes.
    const std::string wait = GlobalData::GetEndinTime(rewards.GetCooldownTime(FreeRoulette));
    if (videoSwitch == 0) {
      objVideo->SetActive(false);
      objTimer->SetActive(true);
      labelTimer->SetText(wait);
    } else if (rewards.GetCooldownTime(VideoAd_FreeSpin) <= TimeSpan()) {
      objVideo->SetActive(true);
      objTimer->SetActive(false);
      // Nothing here resets the flag, so the callback can come again on each tick until the
      // sequence is stopped.
      if (m_isSpinCollected && SwitchesAt(0) && m_freespin_end_callback) m_freespin_end_callback(false);
    } else {
      objVideo->SetActive(false);
      objTimer->SetActive(true);
      labelTimer->SetText(wait);
      if (m_isSpinCollected && SwitchesAt(1) && m_freespin_end_callback) m_freespin_end_callback(true);
    }
    co_await Seconds(kTick);
  }
}
