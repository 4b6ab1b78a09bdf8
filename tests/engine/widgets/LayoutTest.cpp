#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/WidgetPanel.h"
#include "support/engine/WidgetDriver.h"

using LayoutTest = WidgetDriver;

TEST_F(LayoutTest, BarsFollowTheEdgesOfEveryScreenShape) {
  Show(R"(<WidgetPanel><Widget id="bar" anchor="Top" stretch="X" height="100" margin="10"/></WidgetPanel>)");
  const std::pair<Vec2, Vec2> kWindowsAndUnits[] = {
      {{720, 1280}, {720, 1280}}, {{360, 800}, {720, 1600}}, {{1536, 2048}, {960, 1280}}};
  for (const auto& [window, units] : kWindowsAndUnits) {
    Screen::Resize(window.x, window.y);
    Step();
    EXPECT_EQ(RectOf("bar"), (Rect{10 - units.x / 2, units.y / 2 - 110, units.x - 20, 100}));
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
  EXPECT_EQ(RectOf("rest"), (Rect{-60, -40, 290, 80}));
  EXPECT_EQ(RectOf("badge"), (Rect{220, 30, 30, 30}));
  Object("b").SetActive(false);
  EXPECT_EQ(RectOf("rest"), (Rect{-120, -20, 350, 40}));
}

TEST_F(LayoutTest, AGridCentresItsShortLastRow) {
  Show(R"(<Grid columns="2" gap="10 20"><Repeat count="3" as="i"><Widget id="c{i}" size="100"/></Repeat></Grid>)");
  EXPECT_EQ(RectOf("c1"), (Rect{5, 10, 100, 100}));
  EXPECT_EQ(RectOf("c2"), (Rect{-50, -110, 100, 100}));
}

TEST_F(LayoutTest, MovingAPlacedObjectCountsFromItsPlaceAndSurvivesALayout) {
  Show(R"(<Column><Widget id="a" size="100"/><Widget id="b" size="100"/></Column><Node id="elsewhere"/>)");
  Object("a").SetLocalPosition({7, 0, 0});
  Get<Widget>("b").SetHeight(200);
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
  Run(1);
  const WidgetChanges before = WidgetChanges::Current();
  const uint32_t tree = m_root->Node().TreeVersion();
  Run(1);
  EXPECT_EQ(WidgetChanges::Current(), before);
  EXPECT_EQ(m_root->Node().TreeVersion(), tree);
}
