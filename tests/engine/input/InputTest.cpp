/*
 * Feeds touches, back presses and window sizes to Input and Screen and checks what a frame then
 * sees. Touch and key events wait for the next step, so a test queues them first and reads the
 * outcome frame by frame.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "support/engine/Driver.h"

namespace {

class InputTest : public Driver {
 protected:
  // Steps, and lists the touches as "0 Began, 1 Moved".
  std::string Next() {
    Step();
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text += (text.empty() ? "" : ", ") + std::to_string(touch.fingerId) + " " + EnumName(touch.phase);
    }
    return text;
  }
};

TEST_F(InputTest, QuickTapsBetweenTwoFramesAllShow) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::Press(0, {10, 20});
    Input::Release(0);
  }
  // A finger shows one phase a frame, so two taps take four frames and the fifth is empty.
  for (const char* expected : {"0 Began", "0 Ended", "0 Began", "0 Ended", ""}) EXPECT_EQ(Next(), expected);
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndFingersKeepTheirOrder) {
  Input::Press(1, {10, 10});
  Input::Move(1, {12, 10});
  EXPECT_EQ(Next(), "1 Began");
  EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));

  Input::Press(0, {0, 0});
  Input::Move(1, {15, 30});
  EXPECT_EQ(Next(), "1 Moved, 0 Began");
  // Both moves since the last frame add up: (10, 10) to (12, 10) to (15, 30).
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 20));
  EXPECT_EQ(Next(), "1 Stationary, 0 Stationary");
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));

  Input::CancelTouches();
  Input::Move(1, {0, 0});
  EXPECT_EQ(Next(), "1 Canceled, 0 Canceled");
  EXPECT_EQ(Next(), "");
}

TEST_F(InputTest, TheBackKeyLastsOneFrame) {
  Input::PressBack();
  EXPECT_FALSE(Input::IsBackPressed());
  Step();
  EXPECT_TRUE(Input::IsBackPressed());
  Step();
  EXPECT_FALSE(Input::IsBackPressed());
}

TEST_F(InputTest, TheScreenIsAsHighInEveryWindowAndOddShapesGetBars) {
  const struct {
    glm::ivec2 window, real;
    // The width that goes with a height of 1280, such as 1280 * 300 / 700, rounded to 549.
    int width;
  } cases[] = {{{360, 640}, {360, 640}, 720}, {{1920, 1080}, {810, 1080}, 960}, {{300, 1400}, {300, 700}, 549}};
  for (const auto& [window, real, width] : cases) {
    Screen::Resize(window.x, window.y);
    EXPECT_EQ(Screen::RealSize(), real);
    EXPECT_EQ(Screen::Size(), Vec2(width, 1280));
    // Half the leftover window is the picture's top left corner; it maps to y 1280 because Screen
    // counts upwards.
    EXPECT_LT(glm::distance(Screen::FromWindow(Vec2(window - real) / 2.f), Vec2(0, 1280)), 0.01f);
  }
}

}  // namespace
