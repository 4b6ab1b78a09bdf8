/*
 * Starts voices on the current speakers and notes when each should end by the unscaled clock. The
 * clip has one voice at most, while one-shots gather in a list. Changes of volume or mute are sent
 * to the voices that are still noted.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Time.h"

namespace {

// The game's clock can run ahead of the sound card when it catches up after a stall.
constexpr float kOneShotGrace = 1;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip != m_clip) StopClip();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.f, 1.f);
  SendGains();
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  SendGains();
}

void AudioSource::Play() {
  StopClip();
  // The source's own volume comes in through Gain, so the clip's share is 1.
  if (m_clip && IsActiveAndEnabled()) m_playing = Start(m_clip, 1, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
  // Ended shots are dropped only here and in Stop. One due to end at 5 seconds is kept until 6, so
  // that Stop and SetVolume still reach it if the sound card lags.
  std::erase_if(m_oneShots, [](const Playing& shot) { return Time::UnscaledNow() > shot.end + kOneShotGrace; });
  if (clip && IsActiveAndEnabled()) m_oneShots.push_back(Start(std::move(clip), std::clamp(volume, 0.f, 1.f), false));
}

void AudioSource::Stop() {
  StopClip();
  for (const Playing& shot : m_oneShots) Speakers::Current().Stop(shot.voice);
  m_oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const auto isSounding = [](const Playing& playing) { return Time::UnscaledNow() < playing.end; };
  return (m_playing && isSounding(*m_playing)) || std::ranges::any_of(m_oneShots, isSounding);
}

AudioSource::Playing AudioSource::Start(std::shared_ptr<AudioClip> clip, float volume, bool looping) const {
  // A loop has no end, so it counts as playing until it is stopped.
  const float end = looping ? std::numeric_limits<float>::infinity() : Time::UnscaledNow() + clip->Length();
  const Speakers::Voice voice = Speakers::Current().Start(clip, volume * Gain(), looping);
  return {std::move(clip), volume, end, voice};
}

void AudioSource::StopClip() {
  if (m_playing) Speakers::Current().Stop(m_playing->voice);
  m_playing.reset();
}

void AudioSource::SendGains() const {
  if (m_playing) Speakers::Current().SetGain(m_playing->voice, Gain());
  // A shot keeps its own volume apart from the source's: 0.5 at a source volume of 0.4 sounds at
  // 0.2, and returns to that after a mute.
  for (const Playing& shot : m_oneShots) Speakers::Current().SetGain(shot.voice, shot.volume * Gain());
}
