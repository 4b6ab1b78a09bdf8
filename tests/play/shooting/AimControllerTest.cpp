/*
 * Drags a finger across a small range and checks how the aim turns pixels into turning speed, and
 * that speed into the yaw of the bow, the archer and the camera. The fixture leaves the aim in the
 * draw, where only the yaw reacts; OnAiming opens the pitch as well. Sensitivity comes from the
 * config table and the tuning from stored preferences.
 */
#include "play/shooting/AimController.h"

#include "base/Preferences.h"
#include "core/tables/ConfigRows.h"
#include "engine/input/Screen.h"
#include "play/shooting/AimHelper.h"
#include "support/core/TestTables.h"
#include "support/engine/Driver.h"

namespace {

class AimTest : public Driver {
 protected:
  AimTest() {
    m_aim.Init(-4, 4, -4, 4);
    m_aim.OnReady();
    // The finger has to be down before BeginTouch, as the drags are measured from where it rests.
    PressAt(m_finger);
    m_aim.BeginTouch();
  }

  void DragBy(Vec2 pixels) { MoveTo(m_finger += pixels); }
  float YawOf(std::string_view name) const {
    return Math::DeltaAngle(0, m_range.FindDescendant(name)->EulerAngles().y);
  }

  SceneObject& m_range = Spawn(R"(
    <Node>
      <Camera id="eye" at="0 4 0"/>
      <Node id="archer"><AimController m_3dCamera="eye"><Node id="aimTrans" at="0 4 0"/></AimController></Node>
    </Node>)");
  AimController& m_aim = *m_range.GetComponentInChildren<AimController>();
  Vec2 m_finger{100, 100};
};

TEST_F(AimTest, ADragAddsToTheTurningSpeed) {
  DragBy({100, 100});
  EXPECT_EQ(m_aim.Velocity().x, 0) << "only the yaw moves during the draw";
  EXPECT_FLOAT_EQ(m_aim.Velocity().y, 0.025f);

  m_aim.OnAiming();
  DragBy({100, 1000});
  Step(10);
  EXPECT_FLOAT_EQ(m_aim.Velocity().x, -0.2f);
  // The first 100 pixels gave 0.025 during the draw. The same distance while aiming adds 0.05, and
  // the sum is still there ten frames later.
  EXPECT_FLOAT_EQ(m_aim.Velocity().y, 0.075f);
}

TEST_F(AimTest, PastTheBowsLimitTheArcherAndTheViewTurn) {
  m_aim.OnAiming();
  DragBy({500, 0});
  Run(3);
  EXPECT_NEAR(YawOf("archer"), 15, 0.01f);
  EXPECT_NEAR(YawOf("eye"), 15, 0.01f);
  // The bow leads the archer by 4 degrees at most, the limit given to Init, so its yaw is 15 + 4 =
  // 19.
  EXPECT_NEAR(YawOf("aimTrans"), 19, 0.01f);
}

TEST_F(AimTest, ALongHoldMagnifiesTheDrag) {
  for (const auto& [wait, least] : {std::pair{4.5f, 1.2f}, {8.f, 1.4f}, {11.f, 1.6f}}) {
    Run(wait);
    const float before = m_aim.Velocity().y;
    DragBy({40, 0});
    // An unmagnified drag of 40 pixels adds 0.01, so the quotient is the magnification. It may lie
    // between least and least + 0.2, with a hair of tolerance.
    EXPECT_NEAR((m_aim.Velocity().y - before) / 0.01f, least + 0.1f, 0.101f);
  }
}

TEST_F(AimTest, SensitivityScalesTheDragAndReadsBack) {
  TestTables::Set<TableHeader_CommonConfig>({{"Sensitivity_Z", "80"}, {"Sensitivity_Y", "560"}});
  m_aim.ApplySensitivity(0.5f);
  EXPECT_EQ(AimController::GetSensitivity(), 50);
  DragBy({100, 0});
  // Half way between the two settings is 80 + 0.5 * (560 - 80) = 320, which is then divided by the
  // screen's dpi.
  EXPECT_FLOAT_EQ(m_aim.Velocity().y, 0.025f * 320 / Screen::Dpi());
}

TEST_F(AimTest, ADamagedStoredTuningGivesWayToTheDefaults) {
  Preferences::SetString(AimHelper::KEY_NEW, "{oops");
  Preferences::SetString(AimHelper::KEY, R"({"xRotValue": 0.5})");
  AimHelper::Instance().Load();
  EXPECT_EQ(AimHelper::Instance().aimData().xRotValue, 0.005f);
  // The two keys are read separately: the broken text under one doesn't keep the other's value
  // from being loaded.
  EXPECT_EQ(AimHelper::Instance().aimTypeOrg.xRotValue, 0.5f);
}

}  // namespace
