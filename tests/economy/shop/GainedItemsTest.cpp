/*
 * Checks which popup answers a gain and what it lists. Show hands stats, items and paybacks to
 * GlobalData: a single gain opens PanelPopupItem, several open PanelPopupItemList, a lone payback
 * opens PanelPopupItemMax, and no gain at all ends in a message. Where a test shows several popups
 * in turn, it closes each and waits until it is gone before the next. The last test opens the
 * first purchase gift, whose button follows a flag in GlobalData.
 */
#include "core/GlobalData.h"
#include "economy/shop/PanelPopupPaybackGift.h"
#include "engine/widgets/Widget.h"
#include "shell/startup/UrlData.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

using enum CommonDefines::EPlayerStat;

class GainedItemsTest : public GameDriver {
 protected:
  GainedItemsTest() { StartEmpty(); }

  static void Show(const std::map<CommonDefines::EPlayerStat, int>& stats, const std::map<int, int>& items,
                   const std::vector<PaybackInfo>& paybacks = {}) {
    GlobalData::Instance().ShowPopupGainedItemStatus(stats, items, paybacks);
  }
};

TEST_F(GainedItemsTest, OneGainShowsAloneAndItsAmountNeverPassesTheLimit) {
  // One piece of an item shows its bare name, while three put the amount into a sentence. Five
  // packs of 502 are announced as 2, because the limit cuts the amount.
  const std::tuple<std::map<CommonDefines::EPlayerStat, int>, std::map<int, int>, std::string> cases[] = {
      {{{Chip, 500}}, {}, "You got 500 Chips!"},
      {{}, {{2001, 1}}, "Wind Break"},
      {{}, {{2001, 3}}, "You got 3 Wind Break!"},
      {{}, {{502, 5}}, "You got 2 Broadhead Arrows!"}};  // at most two packs are held
  for (const auto& [stats, items, text] : cases) {
    Show(stats, items);
    WaitFor("PanelPopupItem");
    Run(0.5f);
    EXPECT_EQ(TextOf("PanelPopupItem/desc"), text);
    if (text.starts_with("You got 500")) TakePicture("GainedChips");
    PressBack();
    WaitUntilGone("PanelPopupItem");
  }
  Show({}, {});
  WaitFor("PanelPopupMessage");
}

TEST_F(GainedItemsTest, SeveralGainsAreListedItemsFirstAndPaybacksBeforeThem) {
  // One payback, one item and three stats make five entries.
  Show({{Stamina, 2}, {Chip, 500}, {Cash, 3}}, {{502, 1}},
       {{.itemID = 502, .giveCount = 2, .paybackCount = 1, .paybackChip = 40}});
  WaitFor("PanelPopupItemList");
  Run(0.5f);
  std::vector<int> order;
  for (const auto& entry : Panel<PanelPopupPaybackGift>("PanelPopupItemList").Entries())
    order.push_back(entry.sortvalue);
  // The sort values rise from the payback at 12 over the item at 102 to the stats from 200 up,
  // whatever order they were passed in.
  EXPECT_EQ(order, (std::vector<int>{12, 102, 200, 400, 500}));
  EXPECT_EQ(TextOf("PanelPopupItemList/0/chips"), "40");
  EXPECT_TRUE(IsShown("PanelPopupItemList/0/arrow"));
  EXPECT_EQ(TextOf("PanelPopupItemList/0/count"), "x2");
  EXPECT_FALSE(IsShown("PanelPopupItemList/1/back")) << "only a payback shows what it paid back";
  TakePicture("GainedList");
  const auto height = [&] { return Shown("PanelPopupItemList/frame").GetComponent<Widget>()->Height(); };
  // The height is read while the long list is still open, for the lambda looks up the frame that
  // is shown at the time of the call.
  const float tall = height();
  PressBack();
  WaitUntilGone("PanelPopupItemList");

  Show({{Chip, 500}, {Cash, 3}}, {}, {});
  WaitFor("PanelPopupItemList");
  Run(0.5f);
  // Two rows of 114 take 228 of the list's 560, so the frame must come out 332 shorter.
  EXPECT_FLOAT_EQ(height(), tall - (560 - 2 * 114)) << "two gains make a short popup, five fill the list";
  PressBack();
  WaitUntilGone("PanelPopupItemList");

  // Without stats or items, a single payback gets a popup of its own instead of a list with one
  // row.
  Show({}, {}, {{.itemID = 2001, .giveCount = 1, .paybackCount = 0, .paybackChip = 0}});
  WaitFor("PanelPopupItemMax");
  EXPECT_FALSE(IsShown("PanelPopupItemMax/result")) << "nothing was paid back";
  EXPECT_FALSE(IsShown("PanelPopupItemMax/arrow")) << "so nothing leads there";
  Run(0.5f);
  TakePicture("GainedPayback");
}

TEST_F(GainedItemsTest, TheFirstPurchaseGiftLeadsToTheShopUntilItCanBeTaken) {
  const auto open = [this] {
    UIPopupPanelManager::PlayPopup(&Panel("PanelPopupPurchaseReward"));
    Step(2);
  };
  TestTables::SetConfig("FirstPurchaseImgID", "");
  open();
  EXPECT_FALSE(WWWManager::Instance().IsExist(UrlData::GetFirstPurchaseUrl())) << "no picture, no download";
  Run(0.5f);
  EXPECT_TRUE(IsShown("btnShop"));
  EXPECT_FALSE(IsShown("btnReward"));
  TakePicture("FirstPurchase");
  PressBack();
  WaitUntilGone("PanelPopupPurchaseReward");

  // The flag is set while the panel is closed, and the next opening swaps the shop button for the
  // reward button.
  GlobalData::Instance().HaveFristPurchaseReward = true;
  open();
  EXPECT_TRUE(IsShown("btnReward"));
  EXPECT_FALSE(IsShown("btnShop")) << "the gift is bought already";
}

}  // namespace
