/*
 * Moves one node with an Animation component by means of the play helpers and the real-time
 * player, and reads its x position after a number of frames. The fixture's two clips cover ranges
 * that do not overlap, 0 to 60 and 100 to 220, so one coordinate tells which clip posed the node.
 * The last test spawns a tree of its own, where clip events pass through relay components and a
 * probe counts the calls that arrive.
 */
#include "shell/animation/AniUtility.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "shell/animation/AnimationPlayIgnoreTimeScale.h"
#include "support/engine/Driver.h"

namespace {

class RelayProbe final : public Component {
 public:
  void Ping() { ++pings; }

  int pings = 0;

  COMPONENT(RelayProbe, Component);
  MESSAGES(Ping);
};

class AniUtilityTest : public Driver {
 protected:
  float X() const { return player.Node().LocalPosition().x; }

  void PlayInRealTime(const std::string& clip) {
    player.StartSequence(AnimationPlayIgnoreTimeScale::Play(player, clip, true, [this] { ++completions; }));
  }

  // Both clips move 60 units a second, which is one unit a frame at the 60 frames a second these
  // tests count with. A comes first and serves as the default clip until a test changes that.
  Animation& player = *Spawn(R"(<Node>
      <Clip id="A" auto="false" length="1" at="0 0, 60 0"/>
      <Clip id="B" length="2" at="100 0, 220 0"/>
    </Node>)")
                           .GetComponent<Animation>();
  int completions = 0;
};

TEST_F(AniUtilityTest, SafePlayRestartsAndFallsBackToTheDefaultClip) {
  // The result is the length of the clip that plays: 2 for B, 1 when A stands in for the unknown
  // C, and 0 when nothing can play.
  EXPECT_EQ(AniUtility::SafePlay(&player, "B"), 2);
  Step(10);
  // Ten frames in, B stands near 110. An exact 100 right after this call, with no frame between,
  // shows that the clip is rewound and posed at once.
  AniUtility::SafePlay(&player, "B");
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(AniUtility::GetPlayingAniClipName(&player), "B");

  EXPECT_EQ(AniUtility::SafePlay(&player, "C"), 1);
  EXPECT_EQ(AniUtility::GetPlayingAniClipName(&player), "A");

  // With a default that names no clip either, the fallback fails too, which is logged.
  player.defaultClip = "none";
  ExpectError("Not Exist Ani Name >> C");
  EXPECT_EQ(AniUtility::SafePlay(&player, "C"), 0);
  EXPECT_EQ(AniUtility::SafePlay(nullptr, "A"), 0);
}

TEST_F(AniUtilityTest, ShowsTheFirstOrTheLastPoseWithoutPlaying) {
  AniUtility::ResetPlay(&player, "B");
  // Poses the default clip A at its start although B was the last to play; KeepEndFrame then shows
  // A's end, and five frames must not move it.
  AniUtility::Reset(&player);
  EXPECT_EQ(X(), 0);
  AniUtility::KeepEndFrame(&player);
  Step(5);
  EXPECT_EQ(X(), 60);
  EXPECT_EQ(AniUtility::GetPlayingAniClipName(&player), "");
}

TEST_F(AniUtilityTest, RealTimePlaybackEndsOnceAtAnyTimeScale) {
  // At scale 0 game time stands still, so movement must come from real time. The same figures at
  // scale 1 show that the scale is not applied on top.
  for (const float scale : {0.f, 1.f}) {
    completions = 0;
    Time::SetScale(scale);
    PlayInRealTime("A");
    // Thirty frames are half of A, so x is near 30, give or take a frame. The next forty pass the
    // end at frame 60 and leave ten in which a second completion would show.
    Step(30);
    EXPECT_NEAR(X(), 30, 1.1);
    EXPECT_EQ(completions, 0);
    Step(40);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.State("A")->time, 0);
  }
}

TEST_F(AniUtilityTest, RealTimePingPongNeverEnds) {
  Time::SetScale(0);
  player.State("A")->wrapMode = WrapMode::PingPong;
  PlayInRealTime("A");
  // 75 frames are 1.25 s: one leg up and a quarter of the way back, 60 - 15 = 45. Sixty more make
  // 2.25 s, a quarter into the third leg, hence 15.
  Step(75);
  EXPECT_NEAR(X(), 45, 2);
  Step(60);
  EXPECT_NEAR(X(), 15, 3);
  EXPECT_EQ(completions, 0);
}

TEST_F(AniUtilityTest, RelaysCarryEventsToOtherObjects) {
  const SceneObject& root = Spawn(R"(<Node>
      <RelayProbe id="a"/><RelayProbe id="b"/>
      <Node id="follower"><Clip id="A" auto="false" length="9"/></Node>
      <Node id="bystander"><Clip id="A" auto="false" length="9"/></Node>
      <AniEventTransfer goDest="a b" strEventFunction="Ping"><Clip><Event call="AnimEvent"/></Clip></AniEventTransfer>
      <AnimationEventTransfer goDest="a" strEventFunction="Ping">
        <Clip><Event call="AnimEvent"/></Clip>
      </AnimationEventTransfer>
      <AnimEventTransfer goDest="a"><Clip><Event call="OnAnimEvent" with="Ping"/></Clip></AnimEventTransfer>
      <OtherAnimationCall>
        <otherAnims otherAnim="follower" animClipName="A"/>
        <otherAnims otherAnim="bystander" animClipName="B"/>
        <Clip><Event call="OnCall" with="A"/></Clip>
      </OtherAnimationCall>
    </Node>)");
  Step(2);
  // Probe a is a target of all three relays, b of the first alone.
  EXPECT_EQ(root.FindChild("a")->GetComponent<RelayProbe>()->pings, 3);
  EXPECT_EQ(root.FindChild("b")->GetComponent<RelayProbe>()->pings, 1);
  // The event carries A. The follower's entry names A and starts; the bystander's names B and
  // stays still, though its node has a clip A.
  EXPECT_TRUE(root.FindChild("follower")->GetComponent<Animation>()->IsPlaying());
  EXPECT_FALSE(root.FindChild("bystander")->GetComponent<Animation>()->IsPlaying());
}

}  // namespace
