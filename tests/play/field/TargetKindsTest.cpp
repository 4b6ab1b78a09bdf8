/*
 * Rebuilds the first stage's target as each kind in a table, shoots it in the middle and checks
 * points, sound and whether it is still standing. For each kind the game restarts, the target's
 * row is edited and the stage is entered. Listeners for hits and sounds are put in place just
 * before the shot. The expected values are in the same table as the row's values, so a new kind
 * needs one more line.
 */
#include <gmock/gmock.h>

#include "core/tables/FieldRows.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/shooting/HitScoreData.h"
#include "support/core/TestTables.h"
#include "support/engine/RecordingSpeakers.h"
#include "support/game/ArcheryDriver.h"

namespace {

constexpr int kStage = 1;
constexpr int kStagesTarget = 101;  // the only target of the first stage

class TargetKindsTest : public ArcheryDriver {};

// Every kind of target, put in the first stage's place and shot in its middle: the points, the sound of its material,
// and whether it bursts. The pictures show each one just after the hit.
TEST_F(TargetKindsTest, EachKindScoresSoundsAndBurstsAsItIsMade) {
  struct Kind {
    const char* name;
    int shape, effect, scores, life, attrib;
    int points;
    const char* sound;  // the start of a sound's name
    bool bursts;
  };
  // Life and points decide who bursts. A life of 1 does not survive a hit of 7 or more, the
  // plate's 15 outlasts its 10, and a life of 0 means that the target cannot be shot down. The
  // traps, with attribute 1, give no points.
  const std::vector<Kind> kinds{
      {"TargetRound", 1, 1, 1, 0, 0, 10, "HitStraw", false},
      {"TargetSmall", 2, 1, 2, 0, 0, 10, "HitStraw", false},
      {"TargetCart", 3, 1, 1, 0, 0, 10, "HitStraw", false},
      {"TargetSmallCart", 4, 1, 2, 0, 0, 10, "HitStraw", false},
      {"SwingingFace", 5, 1, 1, 0, 0, 10, "HitStraw", false},
      {"MillFace", 6, 1, 2, 0, 0, 10, "HitStraw", false},
      {"BalloonRed", 7, 3, 4, 1, 6, 10, "PopBalloon", true},
      {"BalloonGold", 8, 4, 5, 1, 6, 15, "PopBalloon", true},
      {"Apple", 9, 5, 4, 1, 4, 10, "BurstFruit", true},
      {"Melon", 10, 6, 6, 1, 4, 7, "BurstFruit", true},
      {"TargetPlate", 11, 7, 3, 15, 0, 10, "HitPlate", false},
      {"TargetTrap", 13, 9, 8, 0, 1, 0, "HitMetal", false},
      {"TargetTrapCart", 14, 9, 8, 0, 1, 0, "HitMetal", false},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Restart();
    StartOffline();
    // Has to come before the stage is entered, because the target is built from its row then.
    TestTables::Edit<TableHeader_TargetData>(kStagesTarget, [&](auto& row) {
      row.ShapeID = kind.shape;
      row.TargetEffectID = kind.effect;
      row.TargetScoreAreaGroupID = kind.scores;
      row.Life = kind.life;
      row.Attrib = kind.attrib;
      row.PosY = 4;
    });
    JumpIntoStage(kStage);
    ASSERT_TRUE(WaitForOwnTurn(30));
    std::vector<int> points;
    // A hit without info is noted as 0 points, so the wait below also ends for a target that
    // scores nothing.
    EventManager::SetHitScoreEvent([&](const HitScoreData& hit) { points.push_back(hit.info ? hit.info->point : 0); },
                                   true);
    // Plugged in after the stage has started, so the sounds of getting there are not among the
    // names.
    const auto speakers = RecordingSpeakers::PlugIn();
    TargetObject& target = *Ref<TargetObject>(FieldManager::Required().FindObject(kStagesTarget));
    ShootAt(CentreOf(target));
    ASSERT_TRUE(RunUntil([&] { return !points.empty(); }, 5));
    Run(0.1f);
    TakePicture(std::string("Target") + kind.name);

    EXPECT_EQ(points.front(), kind.points);
    // The start of the name is enough, so a material may have several variants of its sound.
    const auto isHeard = [&](const std::string& name) { return name.starts_with(kind.sound); };
    EXPECT_TRUE(std::ranges::any_of(speakers->Names(), isHeard)) << testing::PrintToString(speakers->Names());
    EXPECT_EQ(target.IsActivated(), !kind.bursts);
  }
}

}  // namespace
