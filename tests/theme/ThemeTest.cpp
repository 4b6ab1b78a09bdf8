/*
 * Shows gallery pages and small layouts through the engine's driver, then checks what is on screen
 * and what a finger can reach. A test spawns its layout and runs before it asks, and finds widgets
 * by id, with a slash leading to a part such as tabArrows/on.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/input/Screen.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/Slider.h"
#include "support/engine/Driver.h"

namespace {

using testing::IsEmpty;

class ThemeTest : public Driver {
 protected:
  SceneObject& Show(std::string_view page) {
    SceneObject& root = Spawn(Format("<UIRoot><{0}/></UIRoot>", page));
    Run(1);
    return root;
  }
};

TEST_F(ThemeTest, TheGalleryFitsEveryShapeOfScreen) {
  for (const auto& [width, height] : {std::pair(720, 1680), {720, 1280}, {960, 1280}}) {
    for (const char* page : {"GalleryWidgets", "GalleryPrize", "GalleryTitle"}) {
      // Start afresh and size the screen before the page is spawned, so that no earlier page or
      // shape leaves its mark on the findings or the picture.
      Restart();
      Screen::Resize(width, height);
      Show(page);
      const std::string name = Format("{0}_{1}x{2}", page, width, height);
      EXPECT_THAT(ScreenAudit::Findings(), IsEmpty()) << name;
      TakePicture(name);
    }
  }
}

TEST_F(ThemeTest, APopupKeepsTouchesFromWhatIsBehindIt) {
  Show("GalleryPrize");
  EXPECT_TRUE(CanTap("btnNext"));
  EXPECT_TRUE(CanTap("btnClose"));
  EXPECT_FALSE(CanTap("btnBehind"));
}

// A screen left standing over a popup must not let a finger through its open ground to the popup's buttons.
TEST_F(ThemeTest, AScreenKeepsTouchesFromWhatIsBehindIt) {
  Spawn(R"(<UIRoot><WidgetPanel><IconButton id="btnBehind" icon="IconBack"/><Backdrop/></WidgetPanel></UIRoot>)");
  Run(1);
  // Without this check a button that never appeared would pass the next one too.
  EXPECT_TRUE(IsShown("btnBehind"));
  EXPECT_FALSE(CanTap("btnBehind"));
}

TEST_F(ThemeTest, ControlsShowTheirState) {
  Show("GalleryWidgets");

  Tap("tabArrows");
  EXPECT_TRUE(IsShown("tabArrows/on"));
  EXPECT_FALSE(IsShown("tabBows/on"));

  Tap("switchVibration");
  EXPECT_TRUE(IsShown("switchVibration/on"));
  EXPECT_FALSE(IsShown("switchVibration/off"));

  // The tap names no position and is expected in the middle: value 0.5, thumb within 1 of the
  // slider's own point.
  Tap("sliderMusic");
  EXPECT_NEAR(Shown("sliderMusic").GetComponent<Slider>()->Value(), 0.5f, 0.01f);
  EXPECT_NEAR(PointOf("sliderMusic/thumb").x, PointOf("sliderMusic").x, 1);
}

}  // namespace
