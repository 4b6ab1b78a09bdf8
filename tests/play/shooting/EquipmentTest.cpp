#include <gmock/gmock.h>

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/WindManager.h"
#include "play/shooting/HitScoreData.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShooterManager.h"
#include "play/shooting/ShotSolver.h"
#include "support/engine/RecordingSpeakers.h"
#include "support/game/ArcheryDriver.h"

namespace {

constexpr int kCalmStage = 1;
constexpr float kPullClip = 0.45f;       // seconds, as the bow is made
constexpr float kPullPerSpeed = 0.475f;  // of the clip's pace, for each unit of aiming speed

// A whole kit, what it should do to the shot, and a name for its picture.
struct Kit {
  const char* name;
  std::vector<int> items;
  float fieldOfView;
  float aimingSpeed;
  float windShare;
  float arrowSpeed;
};

class EquipmentTest : public ArcheryDriver {
 protected:
  static void Equip(const std::vector<int>& items) {
    Player& player = *UserManager::LocalPlayer();
    for (const int id : items) {
      player.AddItem(id, 1);
      player.ChangeEquipItem(*TableManager::GetData<TableHeader_ItemBase>(id));
    }
  }
};

TEST_F(EquipmentTest, EachKitIsFeltInTheDrawTheViewTheWindAndTheFlight) {
  const Kit kits[] = {
      // The new account's kit, which the others are measured against.
      {"GearPractice", {1, 501, 1001, 1501}, 38, 1.2f, 1, 72},
      // Quicker draw, a little closer view, a faster arrow, a steadier hand.
      {"GearHunter", {2, 502, 1002, 1502}, 34, 1.35f, 1, 72 * 1.04f},
      // Half the wind and the closest view, on the default draw.
      {"GearGlacier", {6, 505, 1004, 1504}, 26, 1.2f, 0.45f, 72 * 1.14f},
      {"GearEmber", {5, 506, 1003, 1503}, 30, 1.45f, 0.9f, 72 * 1.25f},
  };
  float practiceDrift = 0;
  StartOffline();
  for (const Kit& kit : kits) {
    SCOPED_TRACE(kit.name);
    Equip(kit.items);
    JumpIntoStage(kCalmStage);
    ASSERT_TRUE(WaitForOwnTurn());
    EXPECT_THAT(UserManager::LocalPlayer()->GetEquipGameItemIds(), testing::UnorderedElementsAreArray(kit.items));
    EXPECT_FLOAT_EQ(UserManager::LocalPlayer()->AimingSpeed(), kit.aimingSpeed);
    EXPECT_FLOAT_EQ(Archer().Solver().arrowSpeed, kit.arrowSpeed);

    PressAt({360, 560});
    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Archer().IsAiming(); }, 3));
    EXPECT_NEAR(Time::Now() - start, kPullClip / (kit.aimingSpeed * kPullPerSpeed), 0.05f);
    Run(0.6f);
    EXPECT_NEAR(ShooterManager::Required().GameCamera().fieldOfView, kit.fieldOfView, 0.01f);
    TakePicture(kit.name);
    Release();
    ASSERT_TRUE(WaitForOwnTurn());

    const float drift = DriftInWind();
    if (practiceDrift == 0) practiceDrift = drift;
    EXPECT_NEAR(drift / practiceDrift, kit.windShare, 0.05f) << "the wind's share, against the practice kit";
  }
}

TEST_F(EquipmentTest, APremiumArrowWhistlesItsOwnTune) {
  constexpr int kGoldenArrows = 505;
  StartOffline();
  Equip({kGoldenArrows});
  JumpIntoStage(kCalmStage);
  ASSERT_TRUE(WaitForOwnTurn());
  const auto speakers = RecordingSpeakers::PlugIn();
  TargetObject& target = *NearestTarget();
  Draw();
  target.SetChangePos(60);  // far enough for the whistle
  AimAt(CentreOf(target));
  Loose();
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count(speakers->Names(), "SE_ARROW_PREMIUM") == 1; }));
  EXPECT_EQ(std::ranges::count(speakers->Names(), "SE_ARROW_NORMAL"), 0);
}

}  // namespace
