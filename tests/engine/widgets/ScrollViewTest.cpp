/*
 * Drives scroll views with simulated fingers, a wheel and a scroll bar, and reads from the
 * content's position how far they went. The fixture's list is 2000 high in a window of 400, so it
 * can rest anywhere from 0 to 1600, and it counts clicks on its rows to tell drags from taps. The
 * carousel test covers a row that comes to rest with a child in the middle.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollBar.h"
#include "support/engine/WidgetDriver.h"

namespace {

// A window from y = 200 down to -200, on twenty rows of 100.
class ScrollViewTest : public WidgetDriver {
 protected:
  ScrollViewTest() {
    Show(R"(<ScrollView id="view" size="400" verticalScrollBar="bar">
              <Column><Repeat count="20" as="i"><Widget id="row{i}" size="400 100" component="Button"/></Repeat></Column>
            </ScrollView>
            <Widget id="bar" size="20 400" at="300 0" component="ScrollBar"><Widget id="thumb" width="20"/></Widget>)");
    for (TouchArea* row : Object("view").GetComponentsInChildren<TouchArea>()) {
      row->onClick = [this](SceneObject&) { ++m_clicks; };
    }
  }

  // Row 0 starts with its top edge at 200, so the rise of that edge is the distance scrolled.
  float Scrolled() const { return RectOf("row0").Max().y - 200; }
  ScrollView& View() const { return Get<ScrollView>("view"); }

  int m_clicks = 0;
};

TEST_F(ScrollViewTest, StartsAtTheTopFollowsTheFingerAndADragIsNoClick) {
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(CanTap("row5"));
  PressAt(PointOf("row3"));
  MoveTo(PointOf("row3") + Vec2(0, 250), 0.3f);
  // Holding still before letting go takes the speed out of the drag; otherwise the list could
  // coast on past 250.
  Run(0.3f);
  Release();
  Run(1);
  EXPECT_EQ(Scrolled(), 250);
  EXPECT_EQ(m_clicks, 0);
  Tap("row5");
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsReportingEveryFrameAndATouchOnlyStopsIt) {
  Drag("row3", {0, 150}, 0.1f);
  int moves = 0;
  View().moved += [&] { ++moves; };
  Step(10);
  EXPECT_EQ(moves, 10);
  EXPECT_GT(Scrolled(), 300);
  TapAt({360, 640});
  EXPECT_FALSE(View().IsMoving());
  EXPECT_EQ(m_clicks, 0);
}

TEST_F(ScrollViewTest, SpringsBackFromBothEnds) {
  Drag("row0", {0, -300});
  EXPECT_LT(Scrolled(), -20);
  // Beyond its end the list follows only part of the finger's 300.
  EXPECT_GT(Scrolled(), -150);
  Run(2);
  EXPECT_EQ(Scrolled(), 0);
  Drag("row3", {0, 700}, 0.08f);
  Run(4);
  EXPECT_EQ(Scrolled(), 1600);
}

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItAndShrinkingContentPullsItBack) {
  Input::Hover({360, 640});
  Input::TurnWheel(-2);
  Run(1);
  EXPECT_EQ(Scrolled(), 280);
  Drag("thumb", {0, -600});
  EXPECT_EQ(Scrolled(), 1600);
  // The window shows a fifth of the content, so the thumb is a fifth of the bar's 400. It has 320
  // to travel, and a drag of 600 leaves it at the lower end.
  EXPECT_EQ(RectOf("thumb"), (Rect{290, -200, 20, 80}));

  for (int row = 2; row < 20; ++row) Object("row" + std::to_string(row)).SetActive(false);
  Step();
  // The two rows left are 200 high and fit in the window, so there is nothing to scroll and the
  // thumb fills the bar.
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(Get<ScrollBar>("bar").BarSize(), 1);
}

using CarouselTest = WidgetDriver;

TEST_F(CarouselTest, ComesToRestOnAChildEvenTheFirst) {
  Show(R"(<ScrollView size="700 300" movement="Horizontal">
            <Row id="row" component="CenterOnChild" anchor="Left">
              <Repeat count="5" as="i"><Widget id="card{i}" size="300"/></Repeat>
            </Row>
          </ScrollView>)");
  auto& centering = Get<CenterOnChild>("row");
  centering.CenterOn(Object("card0"));
  Run(1);
  // A centred first card begins at -150 while the view begins at -350, so the row rests 200 away
  // from the edge it starts at.
  EXPECT_EQ(RectOf("card0").Center().x, 0);

  int arrivals = 0;
  centering.onFinished = [&] { ++arrivals; };
  Drag("card0", {-40, 0}, 1);
  Run(1);
  EXPECT_EQ(RectOf("card0").Center().x, 0);
  Drag("card0", {-90, 0}, 0.08f);
  Run(1);
  // After 90 of 300 the row is still nearer to card0, so it is the flick's speed that takes it to
  // card1.
  EXPECT_EQ(RectOf("card1").Center().x, 0);
  EXPECT_EQ(arrivals, 2);
}

}  // namespace
