/*
 * Plays sounds through the SoundManager into recording speakers, which keep the name, gain and
 * stop state of each sound in the order they started. A test starts sounds, lets time run and
 * looks up the last record of a name. Music, environment layers, loops and single clips have
 * separate rules for volume, stopping and options. Damaged data must end in silence.
 */
#include "shell/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/archives/Resources.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/Driver.h"
#include "support/engine/RecordingSpeakers.h"

namespace {

using enum AttachedSoundData;
using LocalData::DataType;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public Driver {
 protected:
  static SoundManager& Sound() { return SoundManager::Instance(); }
  static size_t SourceCount() { return Sound().Node().GetComponentsInChildren<AudioSource>().size(); }
  RecordingSpeakers::Sound Last(std::string_view name) const { return m_speakers->Last(name); }

  // Plugged in as the fixture is built, so no sound of a test body can start before the recorder
  // is there.
  std::shared_ptr<RecordingSpeakers> m_speakers = RecordingSpeakers::PlugIn();
  // One second long, so it ends within a test; the wind lasts ten and outlives the fades.
  SoundManager::Clip m_second = std::make_shared<AudioClip>("Second", 1);
  SoundManager::Clip m_wind = std::make_shared<AudioClip>("Wind", 10);
};

TEST_F(SoundManagerTest, EveryIdHasAClipOfItsName) {
  for (const AttachedSoundData id : EnumValues<AttachedSoundData>()) {
    const SoundManager::Clip clip = Sound().GetAudioClip(id);
    // An id may be without a clip only if its name is None.
    EXPECT_EQ(clip ? clip->name : "None", EnumName(id));
  }
}

TEST_F(SoundManagerTest, ADamagedSoundListLeavesTheGameSilent) {
  // The JSON breaks off after the first key, so no clip is found and the calls below must cope
  // with null.
  Resources::Add("soundlist.json", "{\"UI_BUTTON\":");
  Sound().PlayBtnSE(nullptr);
  Sound().PlayClip(SE_SHOOT);
  Sound().PlayBGM(BGM_LOBBY, 1);
  Sound().FadeInEnvBGM(Sound().GetAudioClip(INGAME_AMB_HARDWIND), 0, 1, 1);
  Run(2);
  EXPECT_THAT(m_speakers->Names(), IsEmpty());
}

// A clip that does not read is silence, told once, and the other sounds play on.
TEST_F(SoundManagerTest, ADamagedClipIsSilentAndToldOnce) {
  ExpectError("SE_SHOOT");
  // Sixty-four zero bytes are no Ogg stream. Three lookups in a row must give null and one log
  // line, so the failure is remembered.
  Resources::Add("Sounds/SE_SHOOT.ogg", std::string(64, '\0'));
  for (int shot = 0; shot < 3; ++shot) {
    EXPECT_EQ(Sound().GetAudioClip(SE_SHOOT), nullptr);
    Sound().PlayClip(SE_SHOOT);
  }
  Sound().PlayClip(SE_HEART_01);
  EXPECT_THAT(m_speakers->Names(), ElementsAre("SE_HEART_01"));
  EXPECT_EQ(CountLogged("SE_SHOOT"), 1);
}

TEST_F(SoundManagerTest, ButtonsThatLeaveHaveTheirOwnSound) {
  // The name is searched for a part, with regard to case: btnClose counts as leaving, btnclose
  // does not, and myBackground does. A missing button gets the plain sound.
  for (const char* name : {"btnClose", "ExitNow", "myBackground", "Cancel", "btnclose"}) {
    Sound().PlayBtnSE(SceneObject::Create(name));
  }
  Sound().PlayBtnSE(nullptr);
  EXPECT_THAT(m_speakers->Names(),
              ElementsAre("UI_BACKWARD", "UI_BACKWARD", "UI_BACKWARD", "UI_BACKWARD", "UI_BUTTON", "UI_BUTTON"));
}

TEST_F(SoundManagerTest, StopAllSparesTheMusicAndDelayedEffects) {
  Sound().PlayBGM(BGM_LOBBY, 1);
  Sound().PlayClip(m_second);
  Sound().PlayEnvBGM(m_wind);
  Sound().PlayLoopClip(SE_HEART_01);
  // Still waiting when StopAll runs. At 0.3 s there are four sounds, at 0.6 s the effect is the
  // fifth, and a second later no other has joined it.
  Sound().PlaySE(SE_COUNTINUE, 0.45f);
  Sound().StopAll();
  EXPECT_TRUE(Last("Second").isStopped && Last("Wind").isStopped && Last("SE_HEART_01").isStopped);
  EXPECT_FALSE(Sound().IsPlayingLoopClip(SE_HEART_01));
  EXPECT_TRUE(Sound().IsPlayBGM());

  Run(0.3f);
  EXPECT_EQ(m_speakers->sounds.size(), 4);
  Run(0.3f);
  EXPECT_EQ(m_speakers->Names().back(), "SE_COUNTINUE");
  Run(1);
  EXPECT_EQ(m_speakers->sounds.size(), 5);
}

TEST_F(SoundManagerTest, ThePoolGrowsAndTakesBackFinishedClips) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 7; ++i) Sound().PlayClip(m_second);
    // Two sources exist besides the seven in use. The same total in the second round shows that
    // finished sources are taken back.
    EXPECT_EQ(SourceCount(), 2 + 7);
    // The clip lasts 1 s: still on at 0.95 s, freed by 1.15 s.
    Run(0.95f);
    EXPECT_FALSE(Last("Second").isStopped);
    Run(0.2f);
    EXPECT_TRUE(Last("Second").isStopped);
  }
}

TEST_F(SoundManagerTest, AClipFadesOutAndIsFreed) {
  Sound().PlayClip(SE_ARROW_NORMAL);
  Sound().StopFadeOutClip(SE_ARROW_NORMAL, 0.5f);
  Run(0.25f);
  EXPECT_NEAR(Last("SE_ARROW_NORMAL").gain, 0.5, 0.05);
  Run(0.3f);
  EXPECT_TRUE(Last("SE_ARROW_NORMAL").isStopped);
}

TEST_F(SoundManagerTest, MusicFadesAndIsNotRestartedByItsOwnClip) {
  const SoundManager::Clip lobby = Sound().GetAudioClip(BGM_LOBBY);
  // Rises from 0 to 0.8 in 2 s, so it stands at 0.4 after one.
  Sound().FadeInBGM(lobby, 0, 0.8f, 2);
  Run(1);
  EXPECT_NEAR(Last("BGM_LOBBY").gain, 0.4, 0.02);
  Run(1.1f);
  // The same clip is already playing, so the call neither restarts it nor applies the new volume.
  Sound().PlayBGM(BGM_LOBBY, 0.1f);
  EXPECT_EQ(Last("BGM_LOBBY").gain, 0.8f);

  // A null clip stands for the current music. After this fade the music keeps running at gain 0.
  Sound().FadeOutBGM(nullptr, 0, 1, false);
  Run(1.1f);
  EXPECT_EQ(Last("BGM_LOBBY").gain, 0);
  EXPECT_TRUE(Sound().IsPlayBGM());

  // With a duration of zero the music changes over at once, at full gain.
  Sound().PlayBGMCrossFade(lobby, m_wind, 0);
  Run(0.1f);
  EXPECT_THAT(m_speakers->Names(), ElementsAre("BGM_LOBBY", "Wind"));
  EXPECT_EQ(Sound().GetCurrentBGMClip(), m_wind);
  EXPECT_EQ(Last("Wind").gain, 1);
}

TEST_F(SoundManagerTest, WithEffectsOffClipsRunMutedAndOneShotsAreSkipped) {
  LocalData::SaveBool(DataType::SoundVoiceEffects, false);
  // Skipped for good. The two clips below start muted instead, so they can become audible midway
  // when the option comes back.
  Sound().PlaySE(SE_SHOOT);
  Sound().PlayClip(m_second);
  Sound().PlayLoopClip(m_wind, 0.5f);
  EXPECT_THAT(m_speakers->Names(), ElementsAre("Second", "Wind"));
  EXPECT_EQ(Last("Second").gain + Last("Wind").gain, 0);

  Sound().SetOptionValue(DataType::SoundVoiceEffects, true);
  // Applies to the single clip, 1 * 0.25, while the loop keeps its own 0.5.
  Sound().SetTotalVolume(0.25f);
  EXPECT_EQ(Last("Second").gain, 0.25f);
  EXPECT_EQ(Last("Wind").gain, 0.5f);
}

TEST_F(SoundManagerTest, InAMatchTheMusicOptionMutesLayersAtOnceAndMusicLater) {
  Sound().IsInGameState = true;
  Sound().PlayBGM(BGM_LASTSET, 1);
  Sound().PlayEnvBGM(m_wind);
  Sound().SetOptionValue(DataType::LobbyMusic, false);
  // The layer falls silent at once, but the running music keeps its gain until the next PlayBGM,
  // even one that names the same clip.
  Sound().SetOptionValue(DataType::InGameMusic, false);
  EXPECT_EQ(Last("Wind").gain, 0);
  EXPECT_EQ(Last("BGM_LASTSET").gain, 1);
  Sound().PlayBGM(BGM_LASTSET, 1);
  EXPECT_EQ(Last("BGM_LASTSET").gain, 0);
}

TEST_F(SoundManagerTest, LayersCrossFade) {
  Sound().PlayEnvBGM(m_second);
  Sound().PlayEnvBGMCrossFade(m_second, m_wind, 1);
  Run(0.25f);
  // A quarter of the way through, the old layer has lost what the new one has gained: 0.75 and
  // 0.25.
  EXPECT_NEAR(Last("Second").gain, 0.75, 0.05);
  EXPECT_NEAR(Last("Wind").gain, 0.25, 0.05);
  Run(0.85f);
  EXPECT_TRUE(Last("Second").isStopped);
  EXPECT_EQ(Last("Wind").gain, 1);
}

TEST_F(SoundManagerTest, AFadeEndsWithItsLayerThoughTheSourceIsUsedAgain) {
  Sound().PlayEnvBGM(m_wind);
  Sound().FadeOutEnvBGM(m_wind, 0, 1);
  Sound().FadeInEnvBGM(m_second, 0, 1, 1);
  Run(0.2f);
  // Stops both layers 0.2 s into fades of 1 s and hands their sources back.
  Sound().StopEnvBGMs();

  // Enough new layers to take up the freed sources. A fade that outlived its layer would change
  // one of these gains or stop the layer before the 1.5 s are over.
  for (int i = 0; i < 5; ++i) Sound().PlayEnvBGM(m_wind, 0.5f);
  Run(1.5f);
  for (const RecordingSpeakers::Sound& layer : std::span(m_speakers->sounds).last(5)) {
    EXPECT_EQ(layer.gain, 0.5f);
    EXPECT_FALSE(layer.isStopped);
  }
}

}  // namespace
