/*
 * Pins down how animation clips written as XML are timed, posed, ended and reported. Most tests
 * load a probe object with its clips, then either set the clip's time and sample it, which gives
 * exact poses, or step frames, which also exercises playing, wrapping, queuing and events. The
 * expected numbers rest on 60 frames to the second. The probe stands at the receiving end: it
 * takes colour and fill from the channels and method calls from the events. The final test checks
 * that faulty clips are refused with the line they stand on.
 */
#include "engine/animation/Animation.h"

#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/animation/Tintable.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/engine/Driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Being Tintable lets the colour, alpha and fill channels find a target on the same object, and
// the methods listed under MESSAGES can be called by name from a clip's events.
class ClipProbe final : public Component, public Tintable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(const Color& value) override { color = value; }
  void SetFillAmount(float amount) override { fill = amount; }

  void Note(int number) { notes.push_back(number); }
  void Chain(const std::string& clip) { GetComponent<Animation>()->Play(clip); }
  void Vanish() { Node().DestroyNow(); }

  Color color;
  float fill = 1;
  std::vector<int> notes;

  COMPONENT(ClipProbe, Component);
  MESSAGES(Note, Chain, Vanish);
};

class AnimationTest : public Driver {
 protected:
  // Replaces all three references, so a test can load a fresh object for each case of a loop.
  void Load(std::string_view content, std::string_view attributes = {}) {
    object = Spawn(Format("<ClipProbe {0}>{1}</ClipProbe>", attributes, content));
    player = object->GetComponent<Animation>();
    probe = object->GetComponent<ClipProbe>();
  }

  // Poses the object without letting a frame pass, so neither the clock nor events play a part.
  void PoseAt(float time) {
    player->State()->time = time;
    player->Sample();
  }

  float X() const { return object->LocalPosition().x; }

  Ref<SceneObject> object;
  Ref<Animation> player;
  Ref<ClipProbe> probe;
};

TEST_F(AnimationTest, KeysAreSpreadAndEased) {
  // Keys without a time are spread between their neighbours, so 10 falls at 1 s and the last key
  // at 4 s. An ease governs the stretch that leads up to its key: at 2.5 s, In gives 30 + 10 *
  // 0.125 = 31.25, and Step holds 40 until 4 s. The z of 7 is left alone.
  Load(R"(<Clip length="4" at="0 0, 10 0, 2: 30 0, 3: 40 0 In, 0 0 Step"/>)", R"(at="0 0 7")");
  for (const auto& [time, x] : {std::pair{0.5f, 5.f}, {1.5f, 20}, {2.5f, 31.25f}, {3.9f, 40}, {4, 0}}) {
    PoseAt(time);
    EXPECT_EQ(object->LocalPosition(), Vec3(x, 0, 7)) << time;
  }
}

TEST(ClipEase, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const ClipEase ease : EnumValues<ClipEase>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << EnumName(ease);
    // Neighbouring samples may differ by 0.02 at most, so a sudden jump would show. Step is left
    // out because jumping is its purpose.
    for (int step = 1; step <= 1000 && ease != ClipEase::Step; ++step) {
      ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step - 1) / 1000.f), 0.02) << EnumName(ease) << step;
    }
  }
}

TEST_F(AnimationTest, DrivesEveryChannel) {
  Load(R"(<Clip length="1" rotation="0, 360" scale="1, 3 5" color="#000000, #FF0000" alpha="1, 0" fill="0, 1">
            <Track node="star" active="0.2: true, 0.8: false"/>
          </Clip>
          <Node><Node name="star"/></Node>
          <Node name="star"/>)");
  // Two nodes bear this name, one of them nested and earlier in the text; the track must drive the
  // one that FindChild returns.
  const SceneObject& star = *object->FindChild("star");
  PoseAt(0.25f);
  EXPECT_NEAR(object->LocalEulerAngles().z, 90, 0.01);
  // A single number in a scale key counts for both axes, so a quarter of the way from 1 1 to 3 5
  // is 1.5 and 2.
  EXPECT_EQ(object->LocalScale(), Vec3(1.5f, 2, 1));
  EXPECT_EQ(probe->color, (Color{0.25f, 0, 0, 0.75f}));
  EXPECT_EQ(probe->fill, 0.25f);
  // A switch takes effect exactly at its key. Before the first key, which says true, the node is
  // expected to be hidden.
  for (const auto& [time, isShown] : {std::pair{0.f, false}, {0.2f, true}, {0.79f, true}, {1, false}}) {
    PoseAt(time);
    EXPECT_EQ(star.IsActiveSelf(), isShown) << time;
  }
}

TEST_F(AnimationTest, SharedClipsAreStaggeredStretchedAndTakeTurns) {
  Resources::Add("Clips/Slide.clip", R"(<Clip length="1" at="0 0, 10 0"/>)");
  Load(
      R"(<Clip><Track node="a b" use="Slide" length="2" stagger="1"/><Track node="a" delay="4" at="20 0, 1: 30 0"/></Clip>
          <Node name="a"/><Node name="b"/>)");
  // The shared clip of 1 s is stretched to 2 s, and b starts 1 s after a, so they run from 0 to 2
  // and from 1 to 3. The second track for a starts at 4 and lasts 1 s, which makes 5. Until then a
  // holds the 10 it reached.
  EXPECT_EQ(player->State()->Length(), 5);
  for (const auto& [time, a, b] : {std::tuple{0.5f, 2.5f, 0.f}, {3, 10, 10}, {4.5f, 25, 10}}) {
    PoseAt(time);
    EXPECT_EQ(object->FindChild("a")->LocalPosition().x, a) << time;
    EXPECT_EQ(object->FindChild("b")->LocalPosition().x, b) << time;
  }
}

TEST_F(AnimationTest, RelativeChannelsNeverAddUp) {
  Load(R"(<Clip length="0.5" move="0 0, 10 0" grow="1, 0"/>)", R"(at="100 0" scale="2")");
  Run(1);
  player->Play();
  Step(15);
  // The second run starts from 100 again, so halfway it stands at 105; starting from the pose left
  // by the first run would give 115.
  EXPECT_NEAR(X(), 105, 0.01);
  EXPECT_NEAR(object->LocalScale().x, 1, 0.01);

  // The copy is made in mid-clip at 105 but must inherit the resting place of 100, hence 110 at
  // its end. A position set from outside becomes the new resting place, hence 210 for the
  // original.
  const SceneObject& copy = object->Instantiate();
  object->SetLocalPosition({200, 0, 0});
  Run(1);
  EXPECT_EQ(X(), 210);
  EXPECT_EQ(copy.LocalPosition().x, 110);
}

TEST_F(AnimationTest, AClipEndsOnTimeAndHoldsItsPose) {
  Load(R"(<Clip id="go" auto="false" length="0.5" at="0 0, 30 0"/>)");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->Play("missing"));
  player->Play("go");
  EXPECT_TRUE(player->IsPlaying("go"));
  Step(20);
  // Playing a clip that is already running does not restart it: 20 + 9 + 1 frames make up its 0.5
  // s.
  player->Play("go");
  Step(9);
  EXPECT_TRUE(player->IsPlaying());
  Step();
  EXPECT_FALSE(player->IsPlaying());
  player->Sample();
  EXPECT_EQ(X(), 30);

  player->State("go")->SetNormalizedTime(0.5f);
  player->Sample();
  EXPECT_EQ(X(), 15);
}

TEST_F(AnimationTest, WrapModesDecideWhatFollowsTheEnd) {
  for (const auto& [wrap, x] : {std::pair{"Loop", 15}, {"PingPong", 45}, {"ClampForever", 60}}) {
    Load(Format(R"(<Clip length="1" wrap="{0}" at="0 0, 60 0"/>)", wrap));
    // 75 frames are 1.25 s: Loop stands at 0.25 of its next pass, PingPong is on its way back at
    // 0.75, and ClampForever holds the end while still counting as playing.
    Step(75);
    EXPECT_NEAR(X(), x, 0.01) << wrap;
    EXPECT_TRUE(player->IsPlaying());
  }
}

TEST_F(AnimationTest, AHalfDrawnBowRunsBackAndThenIdles) {
  Load(R"(<Clip id="idle" wrap="Loop" length="1"/><Clip id="pull" length="1" at="0 0, 60 0"/>)");
  player->Play("pull");
  Step(20);
  player->State("pull")->speed = 0;
  Step(100);
  // Twenty frames drew the clip to 20, and speed 0 held it there. At double speed backwards, nine
  // frames leave 2 and the tenth reaches the start, which counts as an end and lets the queued
  // clip begin in that same frame.
  player->State("pull")->speed = -2;
  player->PlayQueued("idle");
  Step(9);
  EXPECT_NEAR(X(), 2, 0.01);
  Step();
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(player->IsPlaying("idle"));
}

TEST_F(AnimationTest, ShowingRestartsTheDefaultClipUnlessAnotherIsPlayed) {
  Load(R"(<Clip id="other" length="1"/><Clip id="in" default="true" length="1" at="0 0, 60 0"/>)", R"(active="false")");
  EXPECT_EQ(player->State("in")->Length(), 1);
  object->SetActive(true);
  Step(30);
  object->SetActive(false);
  object->SetActive(true);
  Step();
  // One frame into a fresh start gives 1; resuming after the 30 frames already played would give
  // 31.
  EXPECT_NEAR(X(), 1, 0.01);

  object->SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
  // A clip chosen while the object is hidden takes precedence over the default one when it is
  // shown.
  player->Play("other");
  object->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("other"));
}

TEST_F(AnimationTest, WhatAClipShowsIsPosedInTheSameFrame) {
  Load(R"(<Clip><Track node="star" active="true"/></Clip>
          <Node name="star" active="false"><Clip length="1" scale="0, 1"/></Node>)");
  Step();
  // The outer clip shows the star during this frame. If the star's own clip waited for the next
  // one, the star would appear at full size for a frame.
  EXPECT_EQ(object->FindChild("star")->LocalScale(), Vec3(0));
}

TEST_F(AnimationTest, OnlyRealTimeClipsRunWhileTheGameStandsStill) {
  Time::SetScale(0);
  for (const bool isRealTime : {false, true}) {
    Load(Format(R"(<Clip realTime="{0}" length="1" at="0 0, 60 0"/>)", isRealTime ? "true" : "false"));
    Step(70);
    EXPECT_EQ(X(), isRealTime ? 60 : 0);
  }
}

TEST_F(AnimationTest, EventsComeOncePerPassAndInOrder) {
  const struct {
    const char* wrap;
    float speed;
    std::vector<int> notes;
  } cases[] = {
      {"Once", 1, {1, 2, 3}},
      {"Once", -1, {3, 2, 1}},
      {"Once", 1000, {1, 2, 3}},
      {"ClampForever", 1, {1, 2, 3}},
      {"Loop", 1, {1, 2, 3, 1, 2, 3, 1}},
      {"PingPong", 1, {1, 2, 3, 2, 1}},
  };
  for (const auto& [wrap, speed, notes] : cases) {
    // The events are written out of order on purpose, and the one without a time falls at the
    // clip's end. At speed 1000 a single frame passes all of them, and none may be lost.
    Load(Format(R"(<Clip auto="false" wrap="{0}" length="1">
                     <Event call="Note" with="3"/><Event time="0" call="Note" with="1"/>
                     <Event time="0.5" call="Note" with="2"/>
                   </Clip>)",
                wrap));
    player->State()->speed = speed;
    player->Play();
    Run(2.2f);
    EXPECT_EQ(probe->notes, notes) << wrap << " at speed " << speed;
  }
}

TEST_F(AnimationTest, AnEventRisesToItsTakerEvenFromAHiddenObject) {
  // The clip hides its own node at 0.1 s, the moment its events are due. Note must still climb to
  // the probe on the parent, and a call that nobody takes must do no harm.
  Load(R"(<Node><Clip active="0.1: false"><Event call="Note" with="7"/><Event call="Unknown"/></Clip></Node>)");
  Run(1);
  EXPECT_THAT(probe->notes, ElementsAre(7));
}

TEST_F(AnimationTest, AnEventMayPlayOnOrDestroyThePlayer) {
  // Both events change the player while it is still handing out events: the first switches clips,
  // and the second destroys the object with another event yet to come.
  Load(R"(<Clip length="0.1"><Event call="Chain" with="last"/></Clip>
          <Clip id="last" length="0.5"><Event call="Vanish"/><Event call="Note"/></Clip>)");
  Run(0.3f);
  EXPECT_TRUE(player->IsPlaying("last"));
  Run(1);
  EXPECT_FALSE(object);
}

TEST_F(AnimationTest, ClipsCanBeAddedAndRemovedWhilePlaying) {
  Resources::Add("Clips/Slide.clip", R"(<Clip length="1" at="0 0, 60 0"/>)");
  object = SceneObject::Create("target");
  player = object->AddComponent<Animation>();
  player->AddClip(Resources::Load<AnimationClip>("Clips/Slide"), "control");
  player->Play("control");
  Step(10);
  player->RemoveClip("control");
  Step(10);
  // The position stays where removal left it, after 10 frames at one unit each.
  EXPECT_NEAR(X(), 10, 0.01);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->DefaultClip(), nullptr);
}

TEST_F(AnimationTest, AFaultNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Clip scale="0, 1"/>)", "or a length"},
      {R"(<Clip scale="1: 0, 0.5: 1"/>)", "go backwards"},
      {R"(<Clip scale="0, 1: 1 Wobble"/>)", "cannot read the key"},
      {R"(<Clip scael="1"/>)", "scael"},
      {R"(<Clip use="Missing"/>)", "no shared clip"},
      {R"(<Clip node="nobody" scale="1"/>)", "nobody"},
      {R"(<Clip alpha="1"/>)", "has no colour"},
      {R"(<Clip length="1"><Event time="2" call="Note"/></Clip>)", "outside the clip"},
  };
  for (const auto& [clip, complaint] : cases) {
    const std::string xml = Format("<Node>\n{0}</Node>", clip);
    EXPECT_THAT([&] { Template::Parse("Faulty", xml, "Faulty.xml")->Root(); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Faulty.xml:2"), HasSubstr(complaint))));
  }
}

}  // namespace
