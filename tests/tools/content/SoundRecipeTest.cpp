/*
 * Takes sounds from recipe text to finished Ogg bytes and checks the outcome at each stage. The
 * fixture parses text into a book, has the studio make the sound called A in a scratch folder, and
 * can decode the bytes again to measure them. A second group hands plain sine waves straight to
 * the fault finder. The last test parses the shipped recipes without making any sound, so it
 * judges the level and loop they declare, not what can be heard.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "DataFolder.h"
#include "base/Files.h"
#include "base/Json.h"
#include "content/ContentError.h"
#include "content/sound/RecipeBook.h"
#include "content/sound/SoundCheck.h"
#include "content/sound/SoundStudio.h"
#include "support/base/TemporaryHome.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class SoundRecipeTest : public testing::Test {
 protected:
  // The expected faults below start at the colon before the line number, so the source name given
  // here is free to change.
  static RecipeBook Book(std::string_view text) {
    RecipeBook book;
    book.Add(RecipeBook::Parse(text, "test.sounds"));
    return book;
  }

  // Makes the sound called A.
  std::string Produce(std::string_view text) const {
    const RecipeBook book = Book(text);
    // The text is not used here. A fault thrown while it is put together leaves Produce just as
    // one from the studio does, so the fault cases need only this one entry point.
    book.FullText(book.Get("A"));
    return SoundStudio(book, m_scratch).Produce(book.Get("A"));
  }

  Wave Hear(std::string_view text) const { return SoundPrograms(m_scratch).DecodeOgg(Produce(text)); }

  // Must stay above m_scratch, whose initializer asks it for the path; members are built in the
  // order they are declared.
  TemporaryHome m_home;
  std::filesystem::path m_scratch = m_home.Path() / "sound";
};

// One second of a tone, at about -23 dB.
Wave Tone(float hertz) {
  Wave wave;
  // A peak of 0.1 has an RMS of about 0.0707, which is -23 dB. One second holds a whole number of
  // cycles only for a whole hertz: 440 ends where it began, while 440.25 stops a quarter of a
  // cycle later, at its peak.
  for (int i = 0; i < Wave::kRate; ++i)
    wave.frames.emplace_back(0.1f * std::sin(6.283185307 * hertz * i / Wave::kRate));
  return wave;
}

TEST_F(SoundRecipeTest, EveryKindOfLayerGivesTheSameBytesEachTime) {
  const char* recipe = R"(
part Tap
  strike 0.1 whitenoise | bandpass 900 1q
sound A level=-24 | reverb 20
  scatter Tap count=5 over=0.3 detune=3
  air 0.3 400 900 shape=0,1,0
  say "Ten!"
  play drums "C,, | =D,,"
)";
  // Two separate runs are compared, so the noise and the scattered taps must come out the same
  // without any stored result.
  EXPECT_EQ(Produce(recipe), Produce(recipe));
  // The level is measured after encoding and decoding, and Ogg is lossy, hence the half decibel of
  // room.
  EXPECT_NEAR(Hear(recipe).Loudness(), -24, 0.5);
}

TEST_F(SoundRecipeTest, WhatRingsPastALoopSoundsAtItsStart) {
  // The tone lasts from 0.8 to 1.2 seconds, so its last 0.2 seconds lie past the loop of one
  // second.
  Wave loop = Hear("sound A loop=1\n  synth 0.4 sine 440 at=0.8 shape=0,1,0");
  EXPECT_EQ(loop.frames.size(), Wave::kRate);
  // Keeps the first 0.05 seconds. The layer itself starts at 0.8, so whatever is heard here is the
  // wrapped tail.
  loop.frames.resize(Wave::FramesIn(0.05f));
  EXPECT_GT(loop.Peak(), 0.05f);
}

TEST_F(SoundRecipeTest, ASoundIsMadeAgainOnlyWhenItOrItsPartsChange) {
  // Gives the full text of A, which uses the part P and takes its level from the defaults. The
  // rest goes in after A, for additions that must not matter to it.
  const auto key = [](const std::string& pitch, const std::string& level, const std::string& rest) {
    const RecipeBook book =
        Book("part P\n synth 1 sine " + pitch + "\ndefaults level=" + level + "\nsound A\n use P\n" + rest);
    return book.FullText(book.Get("A"));
  };
  EXPECT_EQ(key("440", "-20", ""), key("440", "-20", "# note\nsound B\n use P"));
  EXPECT_NE(key("440", "-20", ""), key("441", "-20", ""));
  EXPECT_NE(key("440", "-20", ""), key("440", "-21", ""));
}

TEST_F(SoundRecipeTest, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound A\n  hum 1", ":2: no line starts with \"hum\""},
      {"sound A\n  synth 1 sine 440 gian=3", ":2: a layer has no option \"gian\""},
      {"sound A level=loud", ":1: \"loud\" is not a number"},
      {"sound A\n\n  use B", ":3: no recipe is called B"},
      {"sound A\n  use A", ":1: A is made from itself"},
      {"sound A\npart A", ":2: A is also in"},
      {"sound A\n  play kazoo C", ":2: no instrument"},
      {"sound A\n  synth 1 sine 440 | wobble", ":2: sox failed"},
      {"sound A\n  synth 1 square 440/220", ":2: this wave is flat"},
      {"sound A\n  synth 1 sine 440 shape=0,0", ":2: this layer is silent"},
      {"sound A\n  strike 1 sine 440 at=1", ":1: A starts late"},
      {"sound A level=-6\n  strike 0.01 sine 440", ":1: A comes out at"},
  };
  for (const auto& [recipe, fault] : cases) {
    EXPECT_THAT([&] { Produce(recipe); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault))) << recipe;
  }
}

TEST(SoundCheckTest, HearsSilenceClippingAndClicks) {
  // The level matches the loudness of Tone and the loop below matches its length, so neither adds
  // a fault of its own.
  Recipe once;
  once.level = -23;
  Recipe looping = once;
  looping.loop = 1;
  Wave loud = Tone(440);
  // Ten times 0.1 brings the peak to full scale. The wave is then also 20 dB louder than its
  // recipe asks, yet clipping is the fault expected below.
  loud.Scale(10);

  EXPECT_EQ(FindSoundFault(looping, Tone(440)), std::nullopt);
  EXPECT_THAT(FindSoundFault(looping, Tone(440.25f)), Optional(HasSubstr("clicks where it loops")));
  EXPECT_THAT(FindSoundFault(once, Tone(440.25f)), Optional(HasSubstr("ends with a click")));
  EXPECT_THAT(FindSoundFault(once, Tone(0)), Optional(HasSubstr("silent")));
  EXPECT_THAT(FindSoundFault(once, loud), Optional(HasSubstr("clips")));
}

// The shipped recipes, by name; parts are left out. The build holds every file to its recipe's level and loop.
std::map<std::string, Recipe> ShippedSounds() {
  std::map<std::string, Recipe> sounds;
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(kDataFolder) / folder)) {
      if (entry.path().extension() != RecipeBook::kExtension) continue;
      for (Recipe& recipe : RecipeBook::Parse(Files::Read(entry.path()), entry.path())) {
        // The first recipe of a name stays, as emplace ignores later ones. The name is copied
        // before the recipe is moved from, because a pair builds its first member first.
        if (!recipe.isPart) sounds.emplace(recipe.name, std::move(recipe));
      }
    }
  }
  return sounds;
}

TEST(ShippedSoundsTest, EveryIdHasASoundAndEachFamilyIsEvenlyLoud) {
  const std::map<std::string, Recipe> sounds = ShippedSounds();
  const Json list = Json::Parse(Files::Read(std::filesystem::path(kDataFolder) / "soundlist.json"));
  for (const auto& [id, clip] : list.Members()) {
    // Leaves what follows the first slash. Without a slash, find gives npos, and adding 1 wraps to
    // 0, so the whole text is the name.
    const std::string name = clip.AsString().substr(clip.AsString().find('/') + 1);
    EXPECT_TRUE(sounds.contains(name)) << id << " plays " << clip.AsString() << ", which no recipe makes";
  }
  EXPECT_THAT(list["BGM_LASTSET"].AsString(), HasSubstr("BGM_LASTSET"));

  // Families that play one after another must not jump in level; music and ambience loop.
  struct Family {
    std::vector<std::string_view> prefixes;
    // Both ends are allowed, in decibels below zero: the quietest is the lower number, such as -18
    // against -16.
    float quietest;
    float loudest;
    bool loops;
  };
  const Family families[] = {
      {{"VO_"}, -18, -16, false},
      {{"Hit", "Break", "Pop", "Burst", "Pass"}, -19, -14, false},
      {{"SE_SHOOT", "SE_MISS"}, -22, -15, false},
      {{"BGM_"}, -21, -19, true},
      {{"Amb", "INGAME_AMB_", "AMB_"}, -32, -24, true},
      {{"UI_BUTTON", "UI_BACKWARD"}, -25, -21, false},
  };
  for (const Family& family : families) {
    // Counts the matches, since a family whose prefixes fit nothing would otherwise pass without a
    // single check.
    int members = 0;
    for (const auto& [name, recipe] : sounds) {
      if (std::ranges::none_of(family.prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); })) {
        continue;
      }
      ++members;
      EXPECT_GE(recipe.level, family.quietest) << name;
      EXPECT_LE(recipe.level, family.loudest) << name;
      EXPECT_EQ(recipe.loop > 0, family.loops) << name;
    }
    EXPECT_GT(members, 0) << family.prefixes.front();
  }
  // Lobby and last-set music last a minute or so before they come round.
  for (const char* tune : {"BGM_LOBBY", "BGM_LASTSET"}) {
    // A missing tune makes at() throw, which fails the test rather than skipping the check.
    EXPECT_GE(sounds.at(tune).loop, 50) << tune;
    EXPECT_LE(sounds.at(tune).loop, 90) << tune;
  }
  // Applause grows with what it cheers.
  EXPECT_LT(sounds.at("SE_ClapSmall").level, sounds.at("SE_ClapNormal").level);
  EXPECT_LT(sounds.at("SE_ClapNormal").level, sounds.at("SE_ClapMiddle").level);
  EXPECT_LT(sounds.at("SE_ClapMiddle").level, sounds.at("SE_ClapBig").level);
}

}  // namespace
