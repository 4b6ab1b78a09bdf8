/*
 * Checks where the layout puts widgets and what makes it place them again. The tests build a small
 * tree from markup, change a size, text, parent or activity, and compare rectangles with numbers
 * worked out by hand. Rectangles from RectOf count from the middle of the screen with y upwards,
 * and their x and y name the lower left corner. The last two tests change single widgets in a
 * larger tree, to see that neighbours stay put and that the outcome equals a layout of the whole.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/WidgetPanel.h"
#include "engine/widgets/layout/LayoutBox.h"
#include "support/engine/WidgetDriver.h"

using LayoutTest = WidgetDriver;

TEST_F(LayoutTest, BarsFollowTheEdgesOfEveryScreenShape) {
  Show(R"(<WidgetPanel><Widget id="bar" anchor="Top" stretch="X" height="100" margin="10"/></WidgetPanel>)");
  // The units cover at least 720 by 1280 and grow along one axis to keep the window's shape:
  // 360x800 is scaled by 2 to 720x1600, 1536x2048 by 0.625 to 960x1280.
  const std::pair<Vec2, Vec2> kWindowsAndUnits[] = {
      {{720, 1280}, {720, 1280}}, {{360, 800}, {720, 1600}}, {{1536, 2048}, {960, 1280}}};
  for (const auto& [window, units] : kWindowsAndUnits) {
    Screen::Resize(window.x, window.y);
    Step();
    // The margin counts at both ends of the stretched axis, so the width loses 20. Along y it only
    // pushes the bar down: its lower edge is 10 + 100 below the top.
    EXPECT_EQ(RectOf("bar"), (Rect{10 - units.x / 2, units.y / 2 - 110, units.x - 20, 100}));
    // Half the screen's height is one world unit, whatever the window's shape.
    EXPECT_NEAR(m_root->Node().ToWorldPoint({0, units.y / 2, 0}).y, 1, 1e-5f);
    const Vec2 seen = m_root->GetCamera().WorldToScreen(Object("bar").Position());
    EXPECT_LT(glm::distance(seen, PointOf("bar")), 0.01f);
  }
}

TEST_F(LayoutTest, RowsSkipInactiveChildrenAndShareWhatIsLeft) {
  Show(R"(<Row width="500" gap="10" padding="20">
            <Widget id="a" size="100 40"/><Widget id="b" size="50 80"/><Widget id="rest" stretch="Both"/>
            <Widget id="badge" size="30" floating="true" anchor="TopRight"/>
          </Row>)");
  // Padding leaves 460 of the 500; a, b and two gaps take 170, so rest gets 290 and starts at -250
  // + 20 + 100 + 10 + 50 + 10 = -60. Its height is that of b, the tallest child. The floating
  // badge takes no share and ignores the padding: the row is 80 + 40 high, so the badge ends at y
  // = 60.
  EXPECT_EQ(RectOf("rest"), (Rect{-60, -40, 290, 80}));
  EXPECT_EQ(RectOf("badge"), (Rect{220, 30, 30, 30}));
  Object("b").SetActive(false);
  // One gap goes together with b: 460 - 100 - 10 = 350.
  EXPECT_EQ(RectOf("rest"), (Rect{-120, -20, 350, 40}));
}

TEST_F(LayoutTest, AGridCentresItsShortLastRow) {
  Show(R"(<Grid columns="2" gap="10 20"><Repeat count="3" as="i"><Widget id="c{i}" size="100"/></Repeat></Grid>)");
  // Two rows and their gap are 220 high, so the first spans y from 10 to 110.
  EXPECT_EQ(RectOf("c1"), (Rect{5, 10, 100, 100}));
  EXPECT_EQ(RectOf("c2"), (Rect{-50, -110, 100, 100}));
}

TEST_F(LayoutTest, MovingAPlacedObjectCountsFromItsPlaceAndSurvivesALayout) {
  Show(R"(<Column><Widget id="a" size="100"/><Widget id="b" size="100"/></Column><Node id="elsewhere"/>)");
  Object("a").SetLocalPosition({7, 0, 0});
  Get<Widget>("b").SetHeight(200);
  // The column is now 300 high, so the place of a rises from y = 0 to 50, and the 7 set by hand is
  // still added to it: -50 + 7 = -43.
  EXPECT_EQ(RectOf("a"), (Rect{-43, 50, 100, 100}));
  Object("a").SetParent(&Object("elsewhere"));
  EXPECT_EQ(RectOf("a"), (Rect{-43, 50, 100, 100}));
}

TEST_F(LayoutTest, AnEntryLiftedByAPanelKeepsItsPlaceInItsRow) {
  Show(R"(<Row><Node id="entry"><Widget id="a" size="100"/></Node><Widget id="b" size="100"/></Row>)");
  for (const char* name : {"entry", "b"}) Object(name).AddComponent<WidgetPanel>().SetDepth(5);
  EXPECT_EQ(RectOf("a"), (Rect{-100, -50, 100, 100}));
  EXPECT_EQ(RectOf("b"), (Rect{0, -50, 100, 100}));
}

TEST_F(LayoutTest, AFrameGrowsWithTheTextThatWrapsInIt) {
  Show(R"(<Sprite id="frame" sprite="PopupFrame" width="400" padding="50">
            <Column><Label id="text" text="Short" wrap="true"/><Widget size="100"/></Column>
          </Sprite>)");
  const float before = Get<Widget>("frame").Height();
  Get<Label>("text").SetText("A text that is far too long for one line of so narrow a frame");
  EXPECT_GT(Get<Widget>("frame").Height(), before + 50);
  // The padding of 50 on either side leaves 300 of the frame's 400 to wrap in.
  EXPECT_LE(Get<Label>("text").Width(), 300);
  EXPECT_FALSE(Get<Label>("text").IsCut());
}

TEST_F(LayoutTest, AnInactiveWidgetKnowsItsSize) {
  Show(R"(<Row id="row" active="false"><Sprite sprite="Fill" width="40"/><Label id="text"/></Row>)");
  Get<Label>("text").SetText("Hidden");
  EXPECT_GT(Get<Label>("text").Width(), 50);
  EXPECT_EQ(Get<Widget>("row").Width(), Get<Label>("text").Width() + 40);
}

TEST_F(LayoutTest, AStillScreenIsNotLaidOutAgain) {
  Show(R"(<ScrollView size="300" verticalScrollBar="bar"><Label text="Still" height="900"/></ScrollView>
          <Widget id="bar" size="10 300" component="ScrollBar"><Widget id="thumb"/></Widget>)");
  // The first second lets the view and its bar settle, so that the second one must pass without a
  // single change.
  Run(1);
  const WidgetChanges before = WidgetChanges::Current();
  const uint32_t tree = m_root->Node().TreeVersion();
  Run(1);
  EXPECT_EQ(WidgetChanges::Current(), before);
  EXPECT_EQ(m_root->Node().TreeVersion(), tree);
}

namespace {

// Every widget's rectangle on the screen, in tree order.
std::vector<Rect> RectsUnder(const SceneObject& object) {
  std::vector<Rect> rects;
  const auto visit = [&](const auto& self, const SceneObject& at) -> void {
    if (const Widget* widget = at.GetComponent<Widget>(); widget && at.IsActiveInHierarchy()) {
      const Rect local = widget->LocalRect();
      rects.push_back(Rect::Between(UIRoot::LocalToScreen(at, local.Min()), UIRoot::LocalToScreen(at, local.Max())));
    }
    // Children are visited below an object without a widget too, or a label under a plain Node
    // would be missed.
    for (int i = 0; i < at.ChildCount(); ++i) self(self, at.Child(i));
  };
  visit(visit, object);
  return rects;
}

}  // namespace

TEST_F(LayoutTest, AChangedLabelMovesWhatItsSizeReachesAndNothingElse) {
  Show(R"(<Column gap="10">
            <Row gap="10"><Label id="inRow" text="ab"/><Widget id="besideRow" size="50"/></Row>
            <Sprite id="box" sprite="Fill" size="300 100">
              <Label id="boxed" text="ab"/><Widget id="corner" size="20" anchor="TopRight"/>
            </Sprite>
            <Widget id="last" size="40"/>
          </Column>)");
  const Rect row = RectOf("besideRow"), box = RectOf("box"), corner = RectOf("corner"), last = RectOf("last");
  const float before = Get<Label>("inRow").Width();
  Get<Label>("inRow").SetText("a good deal longer");
  const float growth = Get<Label>("inRow").Width() - before;
  ASSERT_GT(growth, 50);
  // The row is centred in its column, so a label wider by growth pushes its neighbour right by
  // only half of that.
  EXPECT_EQ(RectOf("besideRow"), (Rect{row.x + growth / 2, row.y, row.width, row.height}));
  EXPECT_EQ(RectOf("last"), last);

  // A box of a given size holds its label's growth: its neighbours stay, and the label stays centred in it.
  Get<Label>("boxed").SetText("far too long for its box, and then some more");
  Step();
  EXPECT_GT(Get<Label>("boxed").Width(), 300);
  EXPECT_EQ(RectOf("boxed").Center(), box.Center());
  EXPECT_EQ(RectOf("box"), box);
  EXPECT_EQ(RectOf("corner"), corner);
  EXPECT_EQ(RectOf("besideRow"), (Rect{row.x + growth / 2, row.y, row.width, row.height}));
  EXPECT_EQ(RectOf("last"), last);
}

// Whatever a change lays out again, the screen ends as a layout of all of it would leave it.
TEST_F(LayoutTest, AChangedWidgetLeavesTheScreenAsAWholeLayoutWould) {
  Show(R"(<Column id="page" gap="10">
            <Row gap="10"><Label id="inRow" text="ab"/><Widget size="50"/></Row>
            <Sprite sprite="Fill" size="300 100"><Label id="boxed" text="ab"/><Widget size="20" anchor="Left"/></Sprite>
            <Sprite id="frame" sprite="Fill" width="300" padding="20"><Label id="wraps" text="ab" wrap="true"/></Sprite>
            <Grid columns="2"><Label id="inGrid" text="ab"/><Widget id="cell" size="30"/></Grid>
            <Widget id="last" size="40"><Node><Label id="deep" text="ab"/></Node></Widget>
          </Column>)");
  // Each entry is one batch, applied on top of what the batches before it left: "ba" shrinks the
  // label that the second batch made wider than its box.
  const std::vector<std::pair<const char*, const char*>> kChanges[] = {
      {{"inRow", "a good deal longer"}},
      {{"boxed", "far too long for its box, and then some more"}},
      {{"boxed", "ba"}},
      {{"wraps", "long enough to wrap onto a second line in so narrow a frame"}},
      {{"inGrid", "a wider cell"}},
      {{"deep", "a label under a node of no size"}},
      {{"boxed", "ab"}, {"inRow", "x"}, {"wraps", ""}},
  };
  for (const auto& changes : kChanges) {
    for (const auto& [name, text] : changes) Get<Label>(name).SetText(text);
    // A single change is read back at once, without a frame in between; a batch of several goes
    // through a frame first.
    if (changes.size() > 1) Step();
    const std::vector<Rect> laid = RectsUnder(Object("page"));
    LayoutChanges::NoteWhole();
    EXPECT_EQ(laid, RectsUnder(Object("page"))) << changes[0].first << " " << changes[0].second;
  }
  Get<Widget>("cell").SetSize({60, 30});
  const std::vector<Rect> laid = RectsUnder(Object("page"));
  LayoutChanges::NoteWhole();
  EXPECT_EQ(laid, RectsUnder(Object("page")));
}
