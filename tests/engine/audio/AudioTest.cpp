#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/Files.h"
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

}  // namespace
