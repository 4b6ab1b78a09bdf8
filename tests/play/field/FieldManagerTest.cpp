/*
 * Loads fields from target rows and round factors and drives the field manager through rounds,
 * hits, deaths and clearing. LoadField writes the rows and returns what loading gives, the highest
 * score a shot can make. StartRound or a time factor then picks the targets that stand, and the
 * tests look them up by id. Several tests start a delayed effect, interrupt it and run on past its
 * time, to show that nothing of it is left.
 */
#include "play/field/FieldManager.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "engine/scene/Scenes.h"
#include "play/match/EventManager.h"
#include "play/shooting/ArrowManager.h"
#include "play/shooting/HitData.h"
#include "support/core/TestTables.h"
#include "support/game/FieldDriver.h"

namespace {

// Bits of a target's Attrib, which can be added together.
constexpr int kTrap = 1;
constexpr int kVanishes = 2;
constexpr int kPassThrough = 4;
constexpr int kRevives = 8;

class FieldTest : public FieldDriver {
 protected:
  static TableHeader_TargetData Mortal(int id, int attrib) {
    TableHeader_TargetData row = Disc(id, 50, attrib);
    row.Life = 20;
    row.RegenDelay = 2;
    return row;
  }

  // SetDamage takes the points off, and CheckDeadObjects then acts on the targets that have no
  // life left. A test of dying needs both, in this order.
  static void Damage(int id, int points) {
    Target(id).SetDamage(points);
    Field().CheckDeadObjects(UserManager::LocalPlayer());
  }
};

TEST_F(FieldTest, RoundsChooseTheTargetsAndTheWallStandsBehindThemAll) {
  // Target 1 belongs to two rounds, which is reported as an error on loading but still leaves it
  // standing in both.
  ExpectError("Exist Same Target ID!!1");
  EXPECT_EQ(LoadField({Disc(1, 40), Disc(2, 70)}, {{1, {1}}, {2, {1}}, {3, {2}}}), 10);
  // Behind the furthest target at 70, although that one does not stand until round 3.
  EXPECT_EQ(Scenes::Find("wall")->Position().z, 100);
  for (const int round : {1, 2, 3}) {
    StartRound(round);
    EXPECT_EQ(IsStanding(1), round < 3);
    EXPECT_EQ(IsStanding(2), round == 3);
  }
  EXPECT_EQ(Field().GetMaxTargetDistance(), 70);
}

TEST_F(FieldTest, TimeFactorsRoundToEvenAndNeverGoBack) {
  LoadField({Disc(1, 40), Disc(2, 50), Disc(3, 60)}, {{0, {1}}, {10, {2}}, {21, {3}}}, Enum_RoundFactorType::RoundTime);
  // Seconds are rounded before they are compared: 9.4 gives 9 and stays with factor 0, 9.5 gives
  // 10. A half goes to the even number, so 20.5 gives 20 and misses the factor at 21, which 20.6
  // reaches. Going back to 3 seconds changes nothing.
  for (const auto& [seconds, round] : {std::pair{9.4f, 0}, {9.5f, 10}, {20.5f, 10}, {20.6f, 21}, {3.f, 21}}) {
    Field().CheckTimeFactor(seconds);
    EXPECT_EQ(Field().ActivatedFactor()->Round, round) << seconds;
  }
}

TEST_F(FieldTest, RandomPassThroughTargetsRaiseTheHighestScore) {
  TableHeader_TargetData balloon = Disc(1, 0, kPassThrough);
  balloon.IsRandomTarget = 1;
  EXPECT_EQ(LoadField({balloon}), 11);
  // The row says distance 0, so the place was drawn at random and not taken from the row.
  EXPECT_GE(Target(1).GetOriginPosZ(), 30);
  EXPECT_EQ(Field().Load(0, nullptr), -1);
}

TEST_F(FieldTest, OnlyATeamsOwnTargetsCountForIt) {
  TableHeader_TargetData secondTeams = Disc(2, 40);
  secondTeams.TeamCheck = 2;
  LoadField({Disc(1, 30, kTrap), secondTeams, Disc(3, 50)});

  EXPECT_FALSE(Field().IsExistCommonTarget());
  EXPECT_EQ(Field().GetNearestTargetCenter(0, {}), Target(3).transCenter);
  EXPECT_EQ(Field().GetNearestTargetCenter(1, {}), Target(2).transCenter);
  // The same hit on the same target: worth nothing to team 0, and 9 to team 1, whose target it is.
  EXPECT_EQ(Field().GetNetHitInfo(0, {.id = 2, .hitScoreIndex = 1})->point, 0);
  EXPECT_EQ(Field().GetNetHitInfo(1, {.id = 2, .hitScoreIndex = 1})->point, 9);
  EXPECT_NEAR(Field().GetLengthToTargetCenter(1, {0.03f, kEyeHeight + 0.04f, 7}, &Target(2)), 50, 1);
  EXPECT_EQ(Field().GetLengthToTargetCenter(1, {70, 0, 0}, &Target(2)), TargetObject::kNoDistance);
}

TEST_F(FieldTest, AZeroAnywhereMeansNoX10Ring) {
  LoadField({Disc(1, 50)});
  // The text "1,10" does list a 1, but the zero inside the 10 is enough to rule the ring out.
  for (const auto& [text, isX10] :
       {std::pair{"1", true}, {"3,1", true}, {"2", false}, {"1,10", false}, {"none", false}}) {
    TestTables::Edit<TableHeader_TargetData>(1, [&](auto& row) { row.SpecialScoreIndex = text; });
    EXPECT_EQ(Target(1).IsX10(0), isX10) << text;
  }
}

TEST_F(FieldTest, ChosenPointsLieOnTheRingThatWasAskedFor) {
  LoadField({Disc(1, 50)});
  const auto radius = [](const AIShootData& aim) { return glm::distance(aim.pos, Vec3(0, kEyeHeight, 50)); };

  const AIShootData nine = *Field().CalcRandomPos(1, 9, 0, false);
  EXPECT_EQ(nine.score_index, 1);
  // Score 9 is the second ring, between radius 0.5 and 1.
  EXPECT_NEAR(radius(nine), 0.75f, 0.25f);
  // With the last argument true the third one sets the distance in thousandths: 1500 becomes
  // radius 1.5, which lies in the ring with index 2.
  const AIShootData measured = *Field().CalcRandomPos(1, 0, 1500, true);
  EXPECT_EQ(measured.score_index, 2);
  EXPECT_NEAR(radius(measured), 1.5f, 0.001f);
  // A score this disc does not have and a distance beyond its edge both give a miss, which lands
  // just outside the rings.
  for (const auto& miss : {Field().CalcRandomPos(1, 7, 0, false), Field().CalcRandomPos(1, 10, 0xFFFF, true)}) {
    EXPECT_EQ(miss->score_index, -1);
    EXPECT_NEAR(radius(*miss), 2.4f, 0.2f);
  }
}

TEST_F(FieldTest, ADeadTargetStaysVanishesOrRevives) {
  LoadField({Mortal(1, 0), Mortal(2, kVanishes), Mortal(3, kRevives), Disc(4, 50)});
  // Half of the life of 20 is gone and the targets still stand. The next 15 points bring the sum
  // to 25 and kill them, except target 4, which has no life set.
  for (const int id : {1, 2, 3, 4}) Damage(id, 10);
  EXPECT_TRUE(IsStanding(1));
  for (const int id : {1, 2, 3, 4}) Damage(id, 15);
  EXPECT_EQ(Field().GetActivatedObject(), &Target(4));

  // The delay of 2 seconds has passed, but the third target is not yet back up. It stands again by
  // 2.6 seconds.
  Run(2.4f);
  EXPECT_TRUE(Target(1).transCenter->IsActiveSelf());
  EXPECT_FALSE(Target(2).transCenter->IsActiveSelf());
  EXPECT_FALSE(IsStanding(3));
  Run(0.2f);
  EXPECT_TRUE(IsStanding(3));
  EXPECT_EQ(Target(3).GetLife(), 20);
}

TEST_F(FieldTest, ANewRoundCancelsWhatADeathHadPending) {
  ExpectError("Exist Same Target ID!!");
  LoadField({Mortal(1, kVanishes), Mortal(2, kRevives)}, {{1, {1, 2}}, {2, {1}}});
  Damage(1, 20);
  Damage(2, 20);
  StartRound(2);
  // Long enough for both the vanishing and the revival to have happened if the new round had left
  // them pending.
  Run(4);
  EXPECT_TRUE(IsStanding(1));
  EXPECT_FALSE(IsStanding(2));
}

TEST_F(FieldTest, AMovingTargetWaitsForItsDelayAndCanBeFrozen) {
  TableHeader_TargetData slider = Disc(1, 50);
  slider.CtrlAniFileName = "props#Slide";
  slider.CtrlAniStartDelay = 1;
  LoadField({slider});
  Run(3);
  EventManager::ExecuteEvent_ChagnePlayTimeScale(0);
  Run(1);
  // Of the 3 seconds the first was the start delay, so the slide ran for 2 and reached x 2. The
  // second after the freeze adds nothing.
  EXPECT_NEAR(Target(1).GetAttachPos({}, true).x, 2, 0.1f);
}

TEST_F(FieldTest, ATargetListsExactlyTheArrowsThatAreInIt) {
  LoadField({Disc(1, 50)});
  Target(1).AttachArrow(TakeArrow());
  ArrowManager::Required().ClearArrows();
  // The arrow went back to the pool while it was stuck in the target and is now in use again.
  // Clearing the target must not switch it off, since it is no longer in there.
  const Ref<ArrowObject> reused = TakeArrow();
  Target(1).ClearArrows();
  EXPECT_TRUE(reused->Node().IsActiveSelf());

  Target(1).AttachArrow(*reused);
  Field().Clear();
  Step();
  EXPECT_EQ(&TakeArrow(), reused.Get());
}

TEST_F(FieldTest, ATargetComesAllTheWayCloser) {
  LoadField({Disc(1, 70)});
  Field().BringTargetClose(0, 0.7f);
  Run(1);
  // The factor scales the distance: 0.7 of 70 is 49. Below, the reset comes before the move has
  // had time to run and must stop it.
  EXPECT_FLOAT_EQ(Target(1).transCenter->Position().z, 49);

  Field().BringTargetClose(0, 0.7f);
  Field().ResetTargetPosition(0);
  Run(1);
  EXPECT_EQ(Target(1).transCenter->Position().z, 70);
}

TEST_F(FieldTest, TheBackWallIsNoGroundForTheCameras) {
  LoadField({Disc(1, 50)});
  // In the first test the wall stands 30 behind the furthest target. With the same gap it is at
  // about 80 here, right under these two points.
  const Vec3 high{0, 30, 80.5f};
  EXPECT_EQ(Field().GetMaxHeight(std::array{Vec3(0, 4, 0), high, high}), 0);
}

TEST_F(FieldTest, ClearEndsTheIntroAndEverythingThatMovesOrBlinks) {
  LoadField({Disc(1, 50)});
  TestTables::Set({TableHeader_ChallengeSagaData{.ID = 0, .PreveiwCamera = "Preview1"}});
  Field().ShowIntroCamera(CommonDefines::GameMode::Saga);
  Field().SetHitProcess({.target = Target(1)});
  Field().SetRecommandScore(10);
  Field().BringTargetClose(0, 0.5f);
  Step();

  Field().Clear();
  // Long enough for a leftover move, blink or camera switch to act on objects that Clear has
  // removed.
  Run(10);
  EXPECT_FALSE(GlobalData::Instance().show_intro_camera);
  EXPECT_TRUE(Scenes::Find("MainCamera"));
  EXPECT_FALSE(Scenes::Find("IntroCamera"));
}

}  // namespace
