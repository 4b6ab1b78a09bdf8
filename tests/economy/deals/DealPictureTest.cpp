/*
 * Gives one lobby icon the same scheduled deal twice and waits up to a second for the picture
 * manager to let go of the picture's name.
 */
#include "core/tables/StoreRows.h"
#include "economy/deals/UIObjectHotdealShopItem.h"
#include "shell/startup/WWWManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

class DealPictureTest : public GameDriver {
 protected:
  void SetUp() override {
    StartEmpty();
    TestTables::Put(TableHeader_Hotdeal_New3{.ID = 1, .IconImgID = "Icon.png"});
    TestTables::Put(TableHeader_HotdealEventSchedule{.ID = 7, .HotdealTableID = 1});
  }
  // The 7 is the schedule row's ID, not the deal's; that row points to deal 1, whose icon is
  // Icon.png, the name the wait looks for.
  static constexpr char kKey[] = "TableHeader.TableHeader_HotdealEventSchedule_7";
};

// The lobby shows its icon's deal again whenever it comes back; without a picture server every fetch fails.
TEST_F(DealPictureTest, AnIconShownTheSameDealTwiceLeavesNoFetchRetryingWithoutAServer) {
  auto& icon = *Spawn(R"(
    <Widget component="UIObjectHotdealShopItem">
      <Widget id="objSelf" component="Button"><Picture id="texImage"/></Widget>
    </Widget>)")
                    .GetComponent<UIObjectHotdealShopItem>();
  icon.SetHotdealIcon(kKey);
  icon.SetHotdealIcon(kKey);
  EXPECT_TRUE(RunUntil([] { return !WWWManager::Instance().IsExist("Icon.png"); }, 1));
}

}  // namespace
