#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Speakers.h"

namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr float kStreamedFrom = 30;  // seconds; shorter clips are decoded whole
constexpr int kForEver = -1;

int ToVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Ogg().data(), static_cast<int>(clip.Ogg().size()));
}

// Without any sound device, the ALSA library fills the terminal with complaints before it gives up.
bool HasSoundDevices() {
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", noFolder)) {
    if (entry.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

// Many sounds at once can pass full scale; rounded peaks are far less ugly than cut ones.
void RoundPeaks(void*, Uint8* stream, int bytes) {
  constexpr float kKnee = 0.75f;
  for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
  }
}

class Mixer final : public Speakers {
 public:
  ~Mixer() override {
    if (m_isOpen != true) return;
    m_stream = {};
    m_decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Start(const std::shared_ptr<AudioClip>& clip, float gain, bool loop) override {
    if (!m_isOpen) m_isOpen = Open();
    if (!*m_isOpen || clip->Ogg().empty()) return kNoVoice;

    const Voice voice = ++m_lastVoice;
    const bool isStreamed = clip->Length() >= kStreamedFrom && !Mix_PlayingMusic();
    if (isStreamed ? StartStream(voice, clip, gain, loop) : StartChannel(voice, clip, gain, loop)) return voice;
    Log::Warning("Cannot play " + clip->name + ": " + Mix_GetError());
    return kNoVoice;
  }

  void SetGain(Voice voice, float gain) override {
    if (IsStream(voice)) Mix_VolumeMusic(ToVolume(gain));
    if (const std::optional<int> channel = ChannelOf(voice)) Mix_Volume(*channel, ToVolume(gain));
  }

  void Stop(Voice voice) override {
    if (IsStream(voice)) m_stream = {};
    if (const std::optional<int> channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetPaused(bool paused) override {
    constexpr int kAllChannels = -1;
    if (m_isOpen != true) return;
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  struct Stream {
    std::unique_ptr<Mix_Music, Free> music;  // reads the clip's bytes, so it is replaced first
    std::shared_ptr<AudioClip> clip;
    Voice voice = kNoVoice;
  };

  static bool Open() {
    if (!HasSoundDevices()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");  // the sound servers only
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(RoundPeaks, nullptr);
        return true;
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info(std::string("Playing without sound: ") + SDL_GetError());
    return false;
  }

  bool StartStream(Voice voice, const std::shared_ptr<AudioClip>& clip, float gain, bool loop) {
    m_stream = {{Mix_LoadMUSType_RW(Reader(*clip), MUS_OGG, SDL_TRUE), {}}, clip, voice};
    Mix_VolumeMusic(ToVolume(gain));
    return m_stream.music && Mix_PlayMusic(m_stream.music.get(), loop ? kForEver : 1) == 0;
  }

  bool StartChannel(Voice voice, const std::shared_ptr<AudioClip>& clip, float gain, bool loop) {
    constexpr int kAnyGroup = -1;
    const int channel = Mix_GroupAvailable(kAnyGroup);
    if (channel < 0) return true;  // one more would not be heard among so many

    Mix_Chunk* samples = Decode(clip);
    m_channels[channel] = voice;
    Mix_Volume(channel, ToVolume(gain));
    return samples && Mix_PlayChannel(channel, samples, loop ? kForEver : 0) == channel;
  }

  // Samples are kept for as long as their clip is.
  Mix_Chunk* Decode(const std::shared_ptr<AudioClip>& clip) {
    std::erase_if(m_decoded, [](const auto& entry) { return entry.first.expired(); });
    auto& samples = m_decoded[clip];
    if (!samples) samples.reset(Mix_LoadWAV_RW(Reader(*clip), SDL_TRUE));
    return samples.get();
  }

  bool IsStream(Voice voice) const { return voice != kNoVoice && voice == m_stream.voice; }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(m_channels, voice);
    if (voice == kNoVoice || found == m_channels.end()) return std::nullopt;
    return static_cast<int>(found - m_channels.begin());
  }

  std::optional<bool> m_isOpen;  // none until it has been tried
  Voice m_lastVoice = kNoVoice;
  std::array<Voice, kChannels> m_channels{};
  Stream m_stream;
  std::map<std::weak_ptr<AudioClip>, std::unique_ptr<Mix_Chunk, Free>, std::owner_less<>> m_decoded;
};

}  // namespace

std::shared_ptr<Speakers> Speakers::SoundCard() { return std::make_shared<Mixer>(); }
