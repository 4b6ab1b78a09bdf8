#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/Files.h"
#include "base/Heap.h"
#include "engine/archives/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/engine/Driver.h"
#include "support/engine/RecordingSpeakers.h"

namespace {

class AudioTest : public Driver {
 protected:
  std::shared_ptr<RecordingSpeakers> m_speakers = RecordingSpeakers::PlugIn();
  std::shared_ptr<AudioClip> m_clip = std::make_shared<AudioClip>("Second", 1);
  AudioSource& m_source = SceneObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayingFollowsTheUnscaledClock) {
  Time::SetScale(0.1f);
  m_source.SetClip(m_clip);
  m_source.Play();
  Run(0.9f);
  EXPECT_TRUE(m_source.IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(m_source.IsPlaying());

  m_source.loop = true;
  m_source.Play();
  Run(3);
  EXPECT_TRUE(m_source.IsPlaying());
  m_source.SetClip(nullptr);
  EXPECT_FALSE(m_source.IsPlaying());
  EXPECT_TRUE(m_speakers->Last("Second").isStopped);
}

TEST_F(AudioTest, OneShotsOverlapUnderTheSourcesVolumeUntilItGoes) {
  m_source.SetVolume(7);
  m_source.PlayOneShot(m_clip, 0.5f);
  m_source.PlayOneShot(m_clip);
  const auto& sounds = m_speakers->sounds;
  EXPECT_EQ(sounds[0].gain, 0.5f);
  EXPECT_FALSE(sounds[0].isStopped);

  m_source.SetVolume(0.5f);
  EXPECT_EQ(sounds[0].gain, 0.25f);
  m_source.SetMute(true);
  EXPECT_EQ(sounds[1].gain, 0);
  EXPECT_TRUE(m_source.IsPlaying());

  m_source.Node().DestroyNow();
  EXPECT_TRUE(sounds[0].isStopped && sounds[1].isStopped);
}

TEST_F(AudioTest, AClipKnowsItsLengthAndRefusesADamagedFile) {
  const auto clip = Resources::Load<AudioClip>("Sounds/SE_HEART_02");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Length(), 0.5f);

  const std::string_view ogg = clip->Ogg();
  for (const size_t kept : {size_t{0}, size_t{27}, size_t{40}, ogg.size() / 2, ogg.size() - 1}) {
    EXPECT_THROW(AudioClip({"Cut", "cut.ogg", std::string(ogg.substr(0, kept))}), std::runtime_error) << kept;
  }
}

class SoundCardTest : public AudioTest {
 protected:
  void Play(const char* driver, const char* path) {
    m_home.SetVariable("SDL_AUDIODRIVER", driver);
    Speakers::Plug(Speakers::SoundCard());
    m_source.SetClip(Resources::Load<AudioClip>(path));
    m_source.loop = true;
    m_source.Play();
  }

  // How many stereo samples the card has put out so far.
  static size_t HeardSoFar(const std::filesystem::path& output) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(output, error);
    return error ? 0 : static_cast<size_t>(bytes / sizeof(float));
  }

  // The card's first samples, once it has put out that many, or as many as it has after 30 s. The disk driver writes
  // them as fast as they are mixed, and goes on while the test looks at them: only those asked for are read, or a
  // slow build would read ever more of a file that grows by gigabytes.
  static std::vector<float> Heard(const std::filesystem::path& output, size_t atLeast) {
    for (int tries = 0; tries < 3000 && HeardSoFar(output) < atLeast; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<float> samples(std::min(atLeast, HeardSoFar(output)));
    std::ifstream file(output, std::ios::binary);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    samples.resize(static_cast<size_t>(file.gcount()) / sizeof(float));
    return samples;
  }

  // The clip decoded whole, as the card is given a short one.
  std::vector<float> Decoded(const AudioClip& clip) const {
    const std::filesystem::path file = m_home.Path() / (clip.name + ".ogg");
    Files::Write(file, clip.Ogg());
    OggVorbis_File vorbis;
    EXPECT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
    std::vector<float> samples;
    std::array<int16_t, 4096> buffer;
    int section = 0;
    for (long bytes;
         (bytes = ov_read(&vorbis, reinterpret_cast<char*>(buffer.data()), sizeof(buffer), 0, 2, 1, &section)) > 0;) {
      for (long i = 0; i < bytes / 2; ++i) samples.push_back(buffer[i] / 32768.f);
    }
    ov_clear(&vorbis);
    return samples;
  }
};

TEST_F(SoundCardTest, AMissingCardChangesNothing) {
  Play("none-such", "Music/BGM_LOBBY");
  m_source.SetVolume(0.5f);
  EXPECT_TRUE(m_source.IsPlaying());
  m_source.Stop();
}

TEST_F(SoundCardTest, EffectsAndMusicReachTheCard) {
  for (const char* path : {"Sounds/SE_SHOOT", "Music/BGM_LOBBY"}) {
    const std::filesystem::path output = m_home.Path() / std::filesystem::path(path).filename();
    m_home.SetVariable("SDL_DISKAUDIOFILE", output);
    Play("disk", path);

    const auto isHeard = [&] {
      return Files::TryRead(output).value_or("").find_first_not_of('\0') != std::string::npos;
    };
    for (int tries = 0; tries < 1000 && !isHeard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isHeard()) << path;
  }
}

// An ambience is read as it plays instead of being decoded whole; the card hears exactly the clip's samples, and
// after its last one its first again, with nothing between. The music still has its own stream beside it.
TEST_F(SoundCardTest, ALongLoopIsReadAsItPlaysAndJoinsWithoutASeam) {
  const std::filesystem::path output = m_home.Path() / "card";
  m_home.SetVariable("SDL_DISKAUDIOFILE", output);
  m_home.SetVariable("SDL_DISKAUDIODELAY", "0");
  Play("disk", "Sounds/AmbMeadow");
  const std::vector<float> clip = Decoded(*m_source.Clip());
  ASSERT_GT(clip.size(), 44100u * 2 * 4);

  const std::vector<float> heard = Heard(output, clip.size() * 5 / 2);
  constexpr size_t kMatched = 512;
  const auto start = std::ranges::search(heard, std::span(clip).first(kMatched));
  ASSERT_FALSE(start.empty()) << "the clip's start was never heard";
  const size_t from = static_cast<size_t>(start.begin() - heard.begin());
  ASSERT_GE(heard.size(), from + clip.size() * 2);
  const auto ambienceAt = [&](size_t sample) { return clip[(sample - from) % clip.size()]; };
  size_t differing = 0;
  for (size_t i = from; i < from + clip.size() * 2; ++i) differing += heard[i] != ambienceAt(i);
  EXPECT_EQ(differing, 0u);

  AudioSource& music = SceneObject::Create("Music").AddComponent<AudioSource>();
  music.SetClip(Resources::Load<AudioClip>("Music/BGM_LASTSET"));
  music.Play();
  const size_t before = HeardSoFar(output);
  constexpr size_t kFourSeconds = 4 * 44100 * 2;
  const std::vector<float> both = Heard(output, before + kFourSeconds);
  ASSERT_GE(both.size(), before + kFourSeconds);
  size_t overAmbience = 0;
  for (size_t i = before; i < before + kFourSeconds; ++i) overAmbience += both[i] != ambienceAt(i);
  EXPECT_GT(overAmbience, kFourSeconds / 4) << "the music is not heard over the ambience";
}

// A long effect played once is read as it plays too, and not decoded whole: the card hears its samples exactly, then
// silence, not its start again.
TEST_F(SoundCardTest, ALongEffectIsReadAsItPlaysAndHeardOnce) {
  const std::filesystem::path output = m_home.Path() / "card";
  m_home.SetVariable("SDL_DISKAUDIOFILE", output);
  m_home.SetVariable("SDL_DISKAUDIODELAY", "0");
  Play("disk", "Sounds/SE_TITLE");  // opens the card
  m_source.Stop();
  m_source.loop = false;
  const std::vector<float> clip = Decoded(*m_source.Clip());
  const size_t decoded = clip.size() * sizeof(float);
  ASSERT_GT(clip.size(), 44100u * 2 * 4);

  const size_t before = Heap::InUse(), playedFrom = HeardSoFar(output);
  m_source.Play();
  EXPECT_LT(Heap::InUse() - std::min(Heap::InUse(), before), decoded / 8) << "decoded whole";
  EXPECT_TRUE(m_source.IsPlaying());

  constexpr size_t kSecond = 44100 * 2, kMatched = 512;
  const std::vector<float> heard = Heard(output, playedFrom + clip.size() * 2 + kSecond);
  const auto start = std::search(heard.begin() + static_cast<ptrdiff_t>(std::min(playedFrom, heard.size())),
                                 heard.end(), clip.begin(), clip.begin() + kMatched);
  ASSERT_NE(start, heard.end()) << "the clip's start was never heard";
  const size_t from = static_cast<size_t>(start - heard.begin());
  ASSERT_GE(heard.size(), from + clip.size() + kSecond);
  EXPECT_TRUE(std::equal(clip.begin(), clip.end(), heard.begin() + static_cast<ptrdiff_t>(from)));
  EXPECT_TRUE(std::all_of(heard.begin() + static_cast<ptrdiff_t>(from + clip.size()),
                          heard.begin() + static_cast<ptrdiff_t>(from + clip.size() + kSecond),
                          [](float sample) { return sample == 0; }))
      << "more than the clip was heard";
}

// A play's end lets go of the samples decoded for its effects, but not of what still plays; an effect played after
// that is decoded again.
TEST_F(SoundCardTest, WhatNothingPlaysIsDecodedAgainWhenNeeded) {
  m_home.SetVariable("SDL_DISKAUDIOFILE", m_home.Path() / "card");
  Play("disk", "Sounds/SE_HEART_02");  // loops on
  const auto shot = Resources::Load<AudioClip>("Sounds/SE_SHOOT");
  const size_t decoded = static_cast<size_t>(shot->Length() * 44100) * 2 * sizeof(float);
  ASSERT_GT(decoded, size_t{100'000});
  AudioSource& effect = SceneObject::Create("Effect").AddComponent<AudioSource>();
  effect.SetClip(shot);
  effect.Play();
  effect.Stop();

  const size_t before = Heap::InUse();
  Speakers::Current().ForgetDecoded();
  const size_t after = Heap::InUse();
  EXPECT_GE(before - std::min(before, after), decoded * 3 / 4);
  EXPECT_LT(before - std::min(before, after), decoded * 5 / 4) << "the loop's samples went too";
  EXPECT_TRUE(m_source.IsPlaying());

  effect.Play();
  EXPECT_GE(Heap::InUse() - std::min(Heap::InUse(), after), decoded * 3 / 4);
  EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
