/*
 * Drives scrolling lists that show many items with a few reused slots, and checks which items are
 * in view and where they stand. Each test builds its view from markup and hooks the list with
 * Watched, whose callback notes in m_filled the item that a slot was last given. Items and
 * MiddleOf read the outcome after a scroll, a drag or a change of count. Watched has to come
 * before the first reset, or Items finds no entry for an active slot.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/widgets/ScrollBar.h"
#include "shell/ui/lists/CustomScrollView.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/CustomUIWrapTableContent.h"
#include "shell/ui/lists/FixedScrollObject.h"
#include "shell/ui/lists/UIScrollViewSmooth.h"
#include "support/engine/WidgetDriver.h"

namespace {

using testing::ElementsAre;

class RecyclingListTest : public WidgetDriver {
 protected:
  // A window from y = 200 down to -200, on rows of 100.
  CustomUIWrapContent& MakeList(int slots, std::string_view attributes = "") {
    Show(Format(R"(<CustomScrollView id="scrollView" size="400" targetWrapContent="wrapContent" verticalScrollBar="bar">
                     <CustomUIWrapContent id="wrapContent" {1}>
                       <Repeat count="{0}"><Widget size="100"/></Repeat>
                     </CustomUIWrapContent>
                   </CustomScrollView>
                   <Widget id="transFixxedTarget" size="100 90" component="FixedScrollObject"/>
                   <Widget id="bar" size="20 400" at="300 0" component="ScrollBar"><Widget id="thumb"/></Widget>)",
                slots, attributes));
    return Watched(Get<CustomUIWrapContent>("wrapContent"));
  }

  template <class List>
  List& Watched(List& list) {
    list.onInitializeItem = [this](SceneObject& slot, int, int index) { m_filled[&slot] = index; };
    return list;
  }

  // The items in the active slots, by what each was last filled with.
  std::vector<int> Items() const {
    std::vector<int> items;
    for (SceneObject* slot : Object("wrapContent").Children()) {
      if (!slot->IsActiveSelf()) continue;
      // Throws for an active slot that was never filled. The name is checked below because
      // MiddleOf finds an item by its slot's name.
      items.push_back(m_filled.at(slot));
      EXPECT_EQ(slot->name, std::to_string(items.back()));
    }
    // A recycled slot need not stand among the children in the order of its item, so the
    // comparison needs them sorted.
    std::ranges::sort(items);
    return items;
  }

  Vec2 MiddleOf(int item) const {
    return glm::round(m_root->FromScreen(PointOf("wrapContent/" + std::to_string(item))));
  }
  void ScrollBy(float distance) { Get<ScrollView>("scrollView").MoveRelative({0, distance}); }

  std::map<SceneObject*, int> m_filled;
};

TEST_F(RecyclingListTest, SlotsAreRecycledAndStopAtTheLastItem) {
  CustomUIWrapContent& list = MakeList(6);
  list.ResetContents(20);
  EXPECT_EQ(MiddleOf(0).y, 150);
  // Item 0 moves from 150 to 310, wholly above the window's edge at 200, so its slot is free to
  // take item 6.
  ScrollBy(160);
  EXPECT_THAT(Items(), ElementsAre(1, 2, 3, 4, 5, 6));

  Drag("wrapContent/5", {0, 700}, 0.08f);
  Run(5);
  EXPECT_THAT(Items(), ElementsAre(14, 15, 16, 17, 18, 19));
  EXPECT_EQ(MiddleOf(19).y, -150);

  list.ResetContents(3);
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2));
  EXPECT_EQ(MiddleOf(0).y, 150);
}

TEST_F(RecyclingListTest, RefreshingKeepsThePlaceThroughAnyChangeOfCount) {
  CustomUIWrapContent& list = MakeList(6);
  list.ResetContents(2);
  list.RefreshContents(50);  // more items than slots
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2, 3, 4, 5));

  // 50 rows of 100 less the window's 400 leave 4600, so this is the very end. With 48 items the
  // end lies at 4400, and the list has to come back by 200.
  ScrollBy(4600);
  list.RefreshContents(48);
  EXPECT_EQ(MiddleOf(47).y, -150);
  list.RefreshContents(10);
  EXPECT_EQ(MiddleOf(9).y, -150);
  list.RefreshContents(2);
  EXPECT_THAT(Items(), ElementsAre(0, 1));
  EXPECT_EQ(MiddleOf(0).y, 150);
  list.RefreshContents(0);
  EXPECT_TRUE(Items().empty());
  list.RefreshContents(4);
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2, 3));
}

TEST_F(RecyclingListTest, AGridWrapsByRowsAndLosesNoItemWhenItShrinks) {
  CustomUIWrapContent& list = MakeList(18, R"(columnLimit="3" otherItemSize="120")");
  list.ResetContents(40);
  EXPECT_EQ(MiddleOf(5), Vec2(120, 50));
  // 40 items in threes make 14 rows, 1000 units more than the window, with item 39 alone in the
  // last. 37 items make 13 rows, so the list gives way by one row, which brings item 29 to the
  // top.
  ScrollBy(1000);
  EXPECT_EQ(MiddleOf(39), Vec2(-120, -150));
  list.RefreshContents(37);
  EXPECT_EQ(MiddleOf(36), Vec2(-120, -150));
  EXPECT_EQ(MiddleOf(29), Vec2(120, 150));
}

TEST_F(RecyclingListTest, AListFilledWhileHiddenShowsFromItsStart) {
  Show(
      R"(<Widget id="screen" size="400" active="false"><CustomScrollView stretch="Both" targetWrapContent="wrapContent">
            <CustomUIWrapContent id="wrapContent"><Repeat count="6"><Widget size="100"/></Repeat></CustomUIWrapContent>
          </CustomScrollView></Widget>)");
  Watched(Get<CustomUIWrapContent>("wrapContent")).ResetContents(20);
  Object("screen").SetActive(true);
  Step();
  EXPECT_EQ(MiddleOf(0).y, 150);
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(RecyclingListTest, TheBarStandsForAllTheItems) {
  CustomUIWrapContent& list = MakeList(6);
  list.ResetContents(50);
  const ScrollBar& bar = Get<ScrollBar>("bar");
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_FLOAT_EQ(bar.BarSize(), 0.08f);
  // Item 24 at 50 means a scroll of 2300 (150 - 2400 + 2300), half of the 4600 there are, hence
  // the bar's 0.5.
  list.MoveToCenter(24, 50);
  Step();
  EXPECT_EQ(MiddleOf(24).y, 50);
  EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
  Drag("thumb", {0, -400});
  EXPECT_EQ(MiddleOf(49).y, -150);
}

TEST_F(RecyclingListTest, ARowOutOfViewIsPinnedToTheEdgeThatItLeftBy) {
  CustomUIWrapContent& list = MakeList(6);
  auto& pin = Get<FixedScrollObject>("transFixxedTarget");
  pin.Activate(4);
  list.ResetContents(20);
  // The copy, shorter than a row's pitch, stands flush with the edge, so that no sliver of a row shows beyond it.
  EXPECT_EQ(RectOf("transFixxedTarget").Center().y, -155);
  ScrollBy(100);
  EXPECT_FALSE(IsShown("transFixxedTarget"));
  // With 401 scrolled, item 4 stands at 151 and its upper edge at 201, one unit past the window.
  // That is enough to pin the copy, 90 high, at 200 - 45 = 155.
  ScrollBy(301);
  EXPECT_TRUE(IsShown("transFixxedTarget"));
  EXPECT_EQ(RectOf("transFixxedTarget").Center().y, 155);
  pin.Clear();
  ScrollBy(10);
  EXPECT_FALSE(IsShown("transFixxedTarget"));
}

TEST_F(RecyclingListTest, OneSwipeTurnsTheCarouselByOneItem) {
  Show(R"(<UIScrollViewSmooth id="view" size="720 400" scriptCenter="wrapContent">
            <CustomUIWrapContent id="wrapContent" itemSize="400" component="CenterOnChild">
              <Repeat count="4"><Widget size="380" component="CustomDragScrollView" isOnlyCheckDrag="true"
                                        centerChild="wrapContent"/></Repeat>
            </CustomUIWrapContent>
          </UIScrollViewSmooth>)");
  CustomUIWrapContent& list = Watched(Get<CustomUIWrapContent>("wrapContent"));
  list.SetCenter(9, 6, true);
  const std::vector<SceneObject*> slots = list.Node().Children();
  Get<UIScrollViewSmooth>("view").Initialize({slots.begin(), slots.end()}, 9);
  Run(1);
  EXPECT_EQ(MiddleOf(6).x, 0);

  // Only the direction of a swipe counts: 30 units turn the carousel as far as 340 do. The second
  // -340 starts on item 8, the last of nine, and stays there; 0 turns nothing.
  for (const auto& [swipe, item] : {std::pair(-340, 7), {-30, 8}, {-340, 8}, {200, 7}, {0, 7}}) {
    Drag("wrapContent/" + list.GetCenterItem()->name, {swipe, 0}, std::abs(swipe) / 600.f);
    Run(1);
    EXPECT_EQ(MiddleOf(item).x, 0) << swipe;
  }
}

TEST_F(RecyclingListTest, TheTableVariantHidesSlotsThatAreOutOfView) {
  Show(R"(<ScrollView id="scrollView" size="400"><CustomUIWrapTableContent id="wrapContent" maxIndex="19">
            <Repeat count="10"><Widget size="100"/></Repeat>
          </CustomUIWrapTableContent></ScrollView>)");
  auto& list = Watched(Get<CustomUIWrapTableContent>("wrapContent"));
  list.ResetContents();
  EXPECT_THAT(Items(), ElementsAre(0, 1, 2, 3, 4));
  list.SetCenter(12);
  EXPECT_EQ(MiddleOf(12).y, 0);
  // Item 12 at 0 puts 10 and 14 on the window's edges at 200 and -200, half in view. Items 9 and
  // 15 would lie wholly outside, so five of the ten slots stay hidden.
  EXPECT_THAT(Items(), ElementsAre(10, 11, 12, 13, 14));
}

}  // namespace
