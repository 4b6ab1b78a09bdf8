#pragma once

#include <memory>

class AudioClip;

// Where sound goes. This base plays nothing, and serves until the platform or a test plugs in something else.
// Nothing is ever read back, so the game runs the same whatever is plugged in.
class Speakers {
 public:
  // One playing of a clip. A voice that has ended is harmless.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  static Speakers& Current();
  static void Plug(std::shared_ptr<Speakers> speakers);

  // The sound card, opened when the first clip plays. Without one it stays silent.
  static std::shared_ptr<Speakers> SoundCard();

  virtual ~Speakers() = default;

  virtual Voice Start(const std::shared_ptr<AudioClip>& /*clip*/, float /*gain*/, bool /*loop*/) { return kNoVoice; }
  virtual void SetGain(Voice, float /*gain*/) {}
  virtual void Stop(Voice) {}
  virtual void SetPaused(bool /*paused*/) {}
  // Lets go of what was decoded for clips that nothing plays now, for a screen that plays other sounds: a clip
  // played again is decoded again.
  virtual void ForgetDecoded() {}
};
