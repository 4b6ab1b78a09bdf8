#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Speakers.h"

namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr float kStreamedFrom = 30;        // seconds; shorter clips are decoded whole
constexpr float kChannelStreamedFrom = 1;  // seconds; a clip as long as that is read as it plays, beside the music
constexpr int kForEver = -1;
constexpr int kAllChannels = -1;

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

// A clip read from its Ogg bytes as it plays, on a channel of its own. The channel plays silence, and this writes the
// clip's samples over it before the channel's volume is applied. A loop goes back to the first sample within the same
// buffer at its end, so it has no seam; a clip played once is followed by silence until the channel ends, within a
// buffer of its last sample. Samples come as 16 bits, as for a clip decoded whole.
class ClipStream {
 public:
  // Empty when the clip is not a sound card's rate and stereo or mono, which is then decoded whole.
  static std::unique_ptr<ClipStream> Open(std::shared_ptr<AudioClip> clip, bool loop) {
    auto stream = std::unique_ptr<ClipStream>(new ClipStream(std::move(clip), loop));
    const ov_callbacks callbacks{&ClipStream::Read, &ClipStream::Seek, nullptr, &ClipStream::Tell};
    if (ov_open_callbacks(stream.get(), &stream->m_file, nullptr, 0, callbacks) != 0) return nullptr;
    stream->m_isOpen = true;
    const vorbis_info* info = ov_info(&stream->m_file, -1);
    if (!info || info->rate != kRate || info->channels < 1 || info->channels > kStereo) return nullptr;
    stream->m_channels = info->channels;
    stream->m_frames = ov_pcm_total(&stream->m_file, -1);
    if (!loop && stream->m_frames <= 0) return nullptr;
    return stream;
  }

  // How many times a channel plays a buffer of silence after the first, for the clip to be heard once.
  int Repeats() const { return static_cast<int>((m_frames + kBufferFrames - 1) / kBufferFrames) - 1; }

  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;
  ~ClipStream() {
    if (m_isOpen) ov_clear(&m_file);
  }

  // Runs on the sound card's thread, with the mixer locked.
  static void Fill(int /*channel*/, void* stream, int bytes, void* self) {
    static_cast<ClipStream*>(self)->Fill(std::span(static_cast<float*>(stream), bytes / sizeof(float)));
  }

 private:
  ClipStream(std::shared_ptr<AudioClip> clip, bool loop) : m_clip(std::move(clip)), m_isLoop(loop) {}

  void Fill(std::span<float> out) {
    constexpr float kFullScale = 32768;
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, kTwoBytes = 2, kSigned = 1;
    bool wrapped = false;  // a clip that yields nothing from its start leaves silence rather than spinning
    while (!out.empty()) {
      const size_t frames = std::min(out.size() / kStereo, m_buffer.size() / static_cast<size_t>(m_channels));
      int section = 0;
      const long read =
          ov_read(&m_file, reinterpret_cast<char*>(m_buffer.data()),
                  static_cast<int>(frames * m_channels * sizeof(int16_t)), kBigEndian, kTwoBytes, kSigned, &section);
      if (read <= 0) {
        if (read == OV_HOLE) continue;
        if (!m_isLoop || wrapped || ov_pcm_seek(&m_file, 0) != 0) break;
        wrapped = true;
        continue;
      }
      wrapped = false;
      const size_t got = static_cast<size_t>(read) / sizeof(int16_t) / m_channels;
      for (size_t frame = 0; frame < got; ++frame) {
        const int16_t* in = &m_buffer[frame * m_channels];
        out[frame * kStereo] = in[0] / kFullScale;
        out[frame * kStereo + 1] = in[m_channels - 1] / kFullScale;
      }
      out = out.subspan(got * kStereo);
    }
    std::ranges::fill(out, 0.f);
  }

  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& stream = *static_cast<ClipStream*>(self);
    const std::string_view ogg = stream.m_clip->Ogg();
    const size_t bytes = std::min(size * count, ogg.size() - stream.m_at);
    std::copy_n(ogg.data() + stream.m_at, bytes, static_cast<char*>(into));
    stream.m_at += bytes;
    return size == 0 ? 0 : bytes / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<ClipStream*>(self);
    const auto size = static_cast<ogg_int64_t>(stream.m_clip->Ogg().size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.m_at) : size;
    if (from + offset < 0 || from + offset > size) return -1;
    stream.m_at = static_cast<size_t>(from + offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<ClipStream*>(self)->m_at); }

  std::shared_ptr<AudioClip> m_clip;  // its bytes are read as it plays
  bool m_isLoop = false;
  ogg_int64_t m_frames = 0;
  size_t m_at = 0;
  OggVorbis_File m_file{};
  bool m_isOpen = false;
  int m_channels = kStereo;
  std::array<int16_t, kBufferFrames * kStereo> m_buffer{};
};

class Mixer final : public Speakers {
 public:
  ~Mixer() override {
    if (m_isOpen != true) return;
    Mix_HaltChannel(kAllChannels);  // no channel reads a clip's stream after this
    m_streams = {};
    m_silence.reset();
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
    if (const std::optional<int> channel = ChannelOf(voice)) {
      Mix_HaltChannel(*channel);  // which also takes its stream off the channel
      m_streams[*channel].reset();
    }
  }

  void ForgetDecoded() override {
    if (m_isOpen != true) return;
    std::set<const Mix_Chunk*> playing;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel)) playing.insert(Mix_GetChunk(channel));
    }
    std::erase_if(m_decoded, [&](const auto& entry) { return !playing.contains(entry.second.get()); });
    for (int channel = 0; channel < kChannels; ++channel) {
      if (!Mix_Playing(channel)) m_streams[channel].reset();  // the channel let go of it when it ended
    }
  }

  void SetPaused(bool paused) override {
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

    m_channels[channel] = voice;
    Mix_Volume(channel, ToVolume(gain));
    m_streams[channel].reset();  // a channel that is free no longer reads it
    if (clip->Length() >= kChannelStreamedFrom) {
      if (auto stream = ClipStream::Open(clip, loop)) {
        if (Mix_RegisterEffect(channel, &ClipStream::Fill, nullptr, stream.get()) == 0) return false;
        const int repeats = loop ? kForEver : stream->Repeats();
        m_streams[channel] = std::move(stream);
        return Mix_PlayChannel(channel, Silence(), repeats) == channel;
      }
    }
    Mix_Chunk* samples = Decode(clip);
    return samples && Mix_PlayChannel(channel, samples, loop ? kForEver : 0) == channel;
  }

  // What a streamed clip's channel plays, for its stream to write over.
  Mix_Chunk* Silence() {
    if (!m_silence) {
      m_silenceSamples.assign(size_t{kBufferFrames} * kStereo, 0.f);
      m_silence.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_silenceSamples.data()),
                                        static_cast<Uint32>(m_silenceSamples.size() * sizeof(float))));
    }
    return m_silence.get();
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
  std::array<std::unique_ptr<ClipStream>, kChannels> m_streams;  // by channel; freed only once it is halted
  std::vector<float> m_silenceSamples;
  std::unique_ptr<Mix_Chunk, Free> m_silence;
};

}  // namespace

std::shared_ptr<Speakers> Speakers::SoundCard() { return std::make_shared<Mixer>(); }
