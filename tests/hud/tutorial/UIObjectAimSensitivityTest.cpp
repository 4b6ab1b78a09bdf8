/*
 * Checks the aim sensitivity widget: how the saved value becomes a slider position, and when a
 * moved slider is written back. The fixture sets the range in the config tables before it spawns
 * the widget, and each test calls SetAimSensitivity to choose between the settings outside a match
 * (false) and in one (true).
 */
#include "hud/tutorial/UIObjectAimSensitivity.h"

#include "base/Text.h"
#include "core/LocalData.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Slider.h"
#include "play/shooting/AimController.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

using enum LocalData::DataType;

class AimSensitivityTest : public GameDriver {
 protected:
  void SetUp() override {
    StartEmpty();
    // The range runs from the screen's density to twice it.
    TestTables::SetConfig("Sensitivity_Z", Screen::Dpi());
    TestTables::SetConfig("Sensitivity_Y", 2 * Screen::Dpi());
    m_widget = Spawn("<UIRoot><AimSensitivity/></UIRoot>").GetComponentInChildren<UIObjectAimSensitivity>();
    Step();
  }

  float SliderValue() const { return m_widget->Node().GetComponentInChildren<Slider>()->Value(); }
  void MoveSlider(float value) { m_widget->Node().GetComponentInChildren<Slider>()->SetValue(value); }
  static float SavedDpi() { return LocalData::LoadFloat(AimControl_DPI); }

  Ref<UIObjectAimSensitivity> m_widget;
};

TEST_F(AimSensitivityTest, TheSliderShowsTheSavedSettingWithinTheRange) {
  const float dpi = Screen::Dpi();
  const struct {
    // With a range from 1 to 2 densities, a saved 1.5 shows as (1.5 - 1) / (2 - 1) = 0.5, while 3
    // and 0.5 are held at the ends. In the last row both ends are equal, and the slider shows 0.
    float saved;
    float max;
    float shown;
  } cases[] = {
      {1.5f * dpi, 2 * dpi, 0.5f},
      {3 * dpi, 2 * dpi, 1},
      {0.5f * dpi, 2 * dpi, 0},
      {1.5f * dpi, dpi, 0},
  };
  for (const auto& each : cases) {
    LocalData::SaveFloat(AimControl_DPI, each.saved);
    TestTables::SetConfig("Sensitivity_Y", each.max);
    m_widget->SetAimSensitivity(false);
    EXPECT_FLOAT_EQ(SliderValue(), each.shown) << each.saved / dpi;
    EXPECT_FLOAT_EQ(SavedDpi(), each.saved) << "showing it changes nothing";
  }
}

TEST_F(AimSensitivityTest, OutsideAMatchTheSliderAndTheDefaultChangeTheSavedSetting) {
  m_widget->SetAimSensitivity(false);
  MoveSlider(0.25f);
  // A quarter of the way from 1 to 2 densities is 1.25, and the label shows the same quarter as
  // 25.
  EXPECT_FLOAT_EQ(SavedDpi(), 1.25f * Screen::Dpi());
  EXPECT_EQ(TextOf("labelAimSensitivity"), "25");

  Tap("btnDefault");
  EXPECT_FLOAT_EQ(SliderValue(), AimController::GetDefaultSensitivityRate());
  EXPECT_EQ(TextOf("labelAimSensitivity"), ToText(AimController::GetSensitivity()));
}

TEST_F(AimSensitivityTest, InMatchModeWithoutAMatchNothingIsSavedAndOkAnswers) {
  LocalData::SaveFloat(AimControl_DPI, 1.5f * Screen::Dpi());
  bool isOk = false;
  m_widget->SetAction([&isOk] { isOk = true; });
  m_widget->SetAimSensitivity(true);
  MoveSlider(0.9f);
  // The saved 1.5 densities, shown as 50, outlast the move to 0.9.
  EXPECT_FLOAT_EQ(SavedDpi(), 1.5f * Screen::Dpi());
  EXPECT_EQ(TextOf("labelAimSensitivity"), "50");
  Tap("btnOk");
  EXPECT_TRUE(isOk);
}

}  // namespace
