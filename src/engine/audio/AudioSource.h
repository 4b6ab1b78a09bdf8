#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Component.h"

// Plays its clip when told to, and any number of one-shots over it. Whether it is playing follows the game's unscaled
// clock, not the sound card. It falls silent when it is disabled.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
  // Another clip ends the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  float Volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to 0..1
  bool IsMuted() const { return m_mute; }
  void SetMute(bool mute);

  void Play();  // from the start
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
  void Stop();  // the one-shots too
  bool IsPlaying() const;

  bool loop = false;  // from the next Play on

 private:
  struct Playing {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float end = 0;
    Speakers::Voice voice = Speakers::kNoVoice;
  };

  void OnDisable() override { Stop(); }

  Playing Start(std::shared_ptr<AudioClip> clip, float volume, bool looping) const;
  void StopClip();
  void SendGains() const;
  float Gain() const { return m_mute ? 0 : m_volume; }

  std::shared_ptr<AudioClip> m_clip;
  float m_volume = 1;
  bool m_mute = false;
  std::optional<Playing> m_playing;
  std::vector<Playing> m_oneShots;

  COMPONENT(AudioSource, Component, m_clip, m_volume, m_mute, loop);
};
