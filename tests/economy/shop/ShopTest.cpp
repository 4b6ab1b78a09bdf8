/*
 * Drives the shop as a player would: the menu, its category pages, purchases and the single card.
 * ShopTest signs in with 1,000 chips and 50 cash and opens pages through PanelPopupShop::Open,
 * where MAX stands for the menu. A tap on btnBuy starts a purchase, and ExpectPurse then compares
 * the server's account with the device's copy, while Listed tells which rows a page offers.
 * ShopCardTest keeps that account but spawns one card and activates it with one table row after
 * another.
 */
#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "economy/ShopDriver.h"
#include "economy/shop/PanelPopupShop.h"
#include "economy/shop/PanelPopupShopList.h"
#include "economy/shop/PanelPopupShopMain.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/input/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "shell/assets/ResourceManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/profile/UIObjectProfile.h"
#include "support/game/ScriptedPeer.h"

namespace {

using enum Enum_ShopCategoryType;

constexpr int kChipsForCash = 5101;  // 2,000 chips for 10 cash
constexpr int kManyChips = 5102;     // 10,000 chips, 9,000 without the promotion, for 45 cash

class ShopTest : public ShopDriver {
 protected:
  ShopTest() {
    // The purse is set before the sign-in, through which the device learns its balance.
    server.SetPurse(1000, 50);
    SignInToShop();
  }

  void Open(Enum_ShopCategoryType category) {
    PanelPopupShop::Open(category, false);
    Run(1);
  }

  void ExpectPurse(std::int64_t chips, std::int64_t cash) {
    const auto stored = server.Account();
    EXPECT_EQ(std::pair(stored.Chip, stored.Cash), std::pair(chips, cash)) << "on the server";
    EXPECT_EQ(std::pair(Local().Chip(), Local().Cash()), std::pair(chips, cash)) << "on the device";
  }

  // Returns the ids in the order of the page's rows, so comparing the vector checks the order as
  // well as the content.
  std::vector<int> Listed(const char* page) {
    std::vector<int> ids;
    for (const auto& row : Panel<PanelPopupShopList>(page).Rows()) ids.push_back(row->ID);
    return ids;
  }
};

TEST_F(ShopTest, TheMenuListsTheCategoriesInTheirOrder) {
  Open(MAX);
  const std::pair<const char*, const char*> cells[] = {
      {"cell1", "Equipment"}, {"cell2", "Chips"}, {"cell3", "Cash"}, {"cell4", "Items"}, {"cell5", "Hearts"}};
  for (const auto& [cell, name] : cells) EXPECT_EQ(TextOf(std::string("PanelShopMain/") + cell), name);
  // Five categories fill five cells, and the one after them must hide rather than stand empty.
  EXPECT_FALSE(IsShown("PanelShopMain/cell6"));
  TakePicture("ShopMenu");

  Tap("PanelShopMain/cell2/button");
  WaitFor("PanelShopChip");
  EXPECT_FALSE(IsShown("PanelShopMain"));
  EXPECT_EQ(Listed("PanelShopChip"), (std::vector<int>{5101, 5102, 5103}));
  EXPECT_EQ(Panel<PanelPopupShop>("PanelShopBack").ShownCategory(), Chip);
}

TEST_F(ShopTest, TheNoAdsGuideWaitsItsWholeHoursForAPlayerWhoNeverPaid) {
  TestTables::Edit<TableHeader_ABTest_DefaultDefine>(1, [](auto& row) { row.DefineValue = 1; });  // interstitials on
  TestTables::SetConfig("NoAdsGuideExposureTime", "24h");
  const DateTime firstStart = Clock::UtcNow() - TimeSpan(23, 59, 0);
  // The entry holds the moment of the first start as ticks in text form, not a length of play.
  LocalData::SaveString(LocalData::DataType::TotalPlayTime, std::to_string(firstStart.Ticks()));
  EXPECT_FALSE(PanelPopupShopMain::IsNoAdsGuideShown()) << "after 23 whole hours";
  // The wait counts whole hours: 23:59 is still 23, and this one minute makes it exactly 24, which
  // is enough.
  Clock::Advance(TimeSpan(0, 1, 0));
  EXPECT_TRUE(PanelPopupShopMain::IsNoAdsGuideShown()) << "after 24";
  Open(MAX);
  EXPECT_TRUE(IsShown("PanelShopMain/objAds"));
  TakePicture("ShopMenuNoAdsGuide");

  UserManager::Instance().UpdatePurchaseInfo({.i32PurchaseAmount = 199});
  EXPECT_FALSE(PanelPopupShopMain::IsNoAdsGuideShown()) << "a paying player sees none";
}

TEST_F(ShopTest, TheHeartsCellSpinsUntilTheSagaRecordHasArrived) {
  GlobalData::Instance().sagadata_download_complete = false;
  Open(MAX);
  EXPECT_TRUE(IsShown("PanelShopMain/cell5/objHeartLoading"));
  // The menu stays open while the flag changes, so it has to notice the arrival by itself within
  // the next 0.2 seconds.
  GlobalData::Instance().sagadata_download_complete = true;
  Run(0.2f);
  EXPECT_FALSE(IsShown("PanelShopMain/objHeartLoading"));
}

TEST_F(ShopTest, AChipPackPaysWithCashAndTheBarShowsTheNewBalance) {
  Open(Chip);
  TakePicture("ShopChips");
  Tap("PanelShopChip/0/btnBuy");
  Run(0.5f);
  // The first card is row 5101: 1,000 + 2,000 chips and 50 - 10 cash.
  ExpectPurse(3000, 40);
  EXPECT_EQ(TextOf("PanelShopBack/objChipRoot"), "3,000");
  // A purchase blocks touches while it runs, and the block must be gone once it is done.
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
}

TEST_F(ShopTest, ShortFundsLeadToTheirPageAndRealMoneyFailsPolitely) {
  // Five cash do not reach the ten that the first chip pack costs, so the tap leads to the cash
  // page and not to a purchase.
  server.SetPurse(100, 5);
  SignInToShop();
  Open(Chip);
  Tap("PanelShopChip/0/btnBuy");
  WaitFor("PanelShopCash");
  EXPECT_FALSE(IsShown("PanelShopChip"));
  EXPECT_EQ(Listed("PanelShopCash"), (std::vector<int>{5201, 5202, 5203}));
  Run(1);
  TakePicture("ShopCash");

  // Both errors are announced before the tap that causes them, so that their log lines do not fail
  // the test.
  AllowError("OnInAppPurchase");
  AllowError("Billing is unavailable");
  Tap("PanelShopCash/0/btnBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended()) << "the finger is free again";
  TakePicture("ShopPurchaseFailed");
  // The failed payment must leave both balances as they were, on the server and on the device.
  ExpectPurse(100, 5);
}

TEST_F(ShopTest, TheItemsPageSellsTheConsumablesAndAPageWithoutGoodsSaysSo) {
  Open(Item);
  EXPECT_FALSE(Listed("PanelShopItem").empty());
  EXPECT_FALSE(IsShown("PanelShopItem/objEmptyNoti"));
  TakePicture("ShopItems");

  Open(Special);  // no package is sold
  EXPECT_TRUE(Listed("PanelShopSpecial").empty());
  EXPECT_TRUE(IsShown("PanelShopSpecial/objEmptyNoti"));
  TakePicture("ShopEmptyPage");
}

// A wide screen takes a third column where the cards fill it; on a tall one the rows share the height rather than leave
// a band under them.
TEST_F(ShopTest, APageFitsItsCardsToTheShapeOfTheScreen) {
  const auto at = [&](std::string_view card) { return Shown(card).LocalPosition(); };
  Screen::Resize(960, 1280);
  Open(Chip);
  // Equal heights of the first and the third card mean one row of three; the two checks on x below
  // fix their order from left to right.
  EXPECT_EQ(at("PanelShopChip/0").y, at("PanelShopChip/2").y) << "the three packs in one row";
  EXPECT_LT(at("PanelShopChip/0").x, at("PanelShopChip/1").x);
  EXPECT_LT(at("PanelShopChip/1").x, at("PanelShopChip/2").x);
  // A lone row grows as a whole rather than into tall cards over an empty band, and its cards still stand apart.
  const float enlarged = Shown("PanelShopChip/0").LocalScale().x;
  EXPECT_GT(enlarged, 1.1f);
  // A card is 232 wide before scaling, so the centres must lie further apart than that times the
  // scale, or the cards would touch.
  EXPECT_GT(at("PanelShopChip/1").x - at("PanelShopChip/0").x, 232 * enlarged);
  // Positions count from the middle of the page, so the right edge of a screen 960 wide is at 480,
  // and 116 is half a card.
  EXPECT_LT(at("PanelShopChip/2").x + 116 * enlarged, 480) << "inside the page";
  Open(Item);
  EXPECT_EQ(at("PanelShopItem/0").x, at("PanelShopItem/2").x)
      << "four cards in two rows of two, not three and a lone one";

  Screen::Resize(720, 1680);
  Open(Item);
  EXPECT_EQ(at("PanelShopItem/0").y, at("PanelShopItem/1").y) << "two columns on a narrow screen";
  // Card 2 stands below card 0, and y grows upwards, so the difference is the positive distance
  // between two rows.
  const float pitch = at("PanelShopItem/0").y - at("PanelShopItem/2").y;
  EXPECT_GT(pitch, 420) << "taller rows than on a 9:16 screen";
  // Rather than narrow, tall cards, the two rows grow as a whole, and still stand 16 apart at their scale.
  const float grown = Shown("PanelShopItem/2").LocalScale().x;
  EXPECT_GT(grown, 1.2f);
  // The height is the unscaled one, so the gap of 16 is added first and the sum is then scaled to
  // give the distance between rows.
  EXPECT_NEAR((Shown("PanelShopItem/2").GetComponent<Widget>()->Height() + 16) * grown, pitch, 2);
  // Half of the 720 wide screen is 360.
  EXPECT_LT(at("PanelShopItem/1").x + 116 * grown, 360) << "inside the page";
  Open(Heart);
  EXPECT_GT(Shown("PanelShopStamina/0").LocalScale().x, 1.4f) << "a lone card grows further than a row of them";
  // What a card holds fits it: the price stands at the foot of a card with a bonus badge too.
  for (const auto& [width, height] : {std::pair(720, 1280), std::pair(720, 1680)}) {
    Screen::Resize(width, height);
    Open(Chip);
    // Card 0 is the plain pack 5101 and card 1 the promoted 5102 with its badge, so equal heights
    // show that the badge does not push the price down.
    EXPECT_EQ(PointOf("PanelShopChip/0/btnBuy").y, PointOf("PanelShopChip/1/btnBuy").y) << height;
  }
  Open(Cash);
  // Three packs in two columns leave the third alone, and 0 is the middle of the page.
  EXPECT_EQ(at("PanelShopCash/2").x, 0) << "a lone card on the last row stands in the middle";
}

TEST_F(ShopTest, AOneTimeProductBoughtElsewhereLeavesTheOpenPage) {
  ScriptedPeer peer;
  // The peer has to be online before it can send the notice to the client.
  peer.GoOnline();
  Open(Chip);
  // The message names 5102 as bought, and the page drops it without being opened again.
  peer.Send(GS2CProtocol::NotifyPurchaseInfo, Pack_NotifyPurchaseInfo{0, {kManyChips}});
  Run(0.5f);
  EXPECT_EQ(Listed("PanelShopChip"), (std::vector<int>{5101, 5103}));
  EXPECT_FALSE(IsShown("PanelShopChip/objEmptyNoti"));
}

TEST_F(ShopTest, ACategoryShownAlreadyStaysAndHeartsHaveTheirOwnBar) {
  Open(Cash);
  PanelPopupShop& shell = Panel<PanelPopupShop>("PanelShopBack");
  // Asking for the category that is already shown must neither close its page nor change the
  // shell's category.
  PanelPopupShop::Open(Cash, true);
  Run(1);
  EXPECT_TRUE(IsShown("PanelShopCash"));
  EXPECT_EQ(shell.ShownCategory(), Cash);

  PanelPopupShop::Open(Heart, true);
  Run(1);
  EXPECT_EQ(Listed("PanelShopStamina"), (std::vector<int>{3001}));
  EXPECT_EQ(TextOf("PanelShopStamina/labelTitle"), "Hearts");
  EXPECT_TRUE(shell.GetAttachedScript<UIObjectProfile>("ItemBarMain")
                  ->IsApplyVisualAttrib(UIObjectProfile::VisualSet::Stamina));
}

TEST_F(ShopTest, DuringPlayTheChipPageOpensAloneAndSaysWhenItCloses) {
  auto& page = Panel<PanelPopupShopList>("PanelShopChipIngame");
  int closed = 0;
  // The callback is set before the popup plays and counts in a local variable, so the page has to
  // close before the test ends.
  page.SetData([&] { ++closed; });
  UIPopupPanelManager::PlayPopup(&page);
  Run(1);
  EXPECT_EQ(Listed("PanelShopChipIngame"), (std::vector<int>{5101, 5102, 5103}));
  EXPECT_EQ(TextOf("PanelShopChipIngame/objChipRoot"), "1,000");
  Tap("PanelShopChipIngame/0/btnBuy");
  Run(0.5f);
  EXPECT_EQ(TextOf("PanelShopChipIngame/objChipRoot"), "3,000") << "its own bar shows the purchase";
  TakePicture("ShopChipsInPlay");
  PressBack();
  WaitUntilGone("PanelShopChipIngame");
  // Exactly one call: the purchase must not count as a closing, and the closing must not report
  // twice.
  EXPECT_EQ(closed, 1);
}

TEST_F(ShopTest, DuringPlayTheCashPageListsTheStoresPacksUnderItsOwnBar) {
  UIPopupPanelManager::PlayPopup(&Panel("PanelShopCashIngame"));
  Run(1);
  EXPECT_EQ(Listed("PanelShopCashIngame"), (std::vector<int>{5201, 5202, 5203}));
  EXPECT_EQ(TextOf("PanelShopCashIngame/objChipRoot"), "1,000");
  PressBack();
  WaitUntilGone("PanelShopCashIngame");
}

class ShopCardTest : public ShopTest {
 protected:
  UIObjectShopItem& Card() {
    // The card hangs under the first UIRoot, so at least one must exist. It is named afterwards
    // because the tests address its parts by paths that begin with that name.
    SceneObject& card = Spawn("<ShopItemCard/>", &UIRoot::All().front()->Node());
    card.name = "ShopItemCard";
    return *card.GetComponent<UIObjectShopItem>();
  }
};

TEST_F(ShopCardTest, APromotionShowsTheRegularAmountAndItsBonus) {
  const std::tuple<int, int, std::string> bonuses[] = {
      {100, 120, "+20%"}, {3, 4, "+33.33333%"}, {9000, 10000, "+11.11111%"}};
  // The bonus is the gain over the regular amount: 4 for 3 is a third more, cut to five decimals,
  // while a whole percentage such as 20 shows no decimals at all.
  for (const auto& [before, now, text] : bonuses) EXPECT_EQ(UIObjectShopItem::BonusText(before, now), text);

  UIObjectShopItem& card = Card();
  card.Activate(TableManager::GetData<TableHeader_Store_New4>(kManyChips));
  Run(0.1f);
  EXPECT_FALSE(IsShown("ShopItemCard/plain"));
  EXPECT_EQ(TextOf("ShopItemCard/bonus/amount"), "10,000");
  EXPECT_EQ(TextOf("ShopItemCard/bonus/prev"), "9,000");
  EXPECT_EQ(TextOf("ShopItemCard/badge"), "+11.11111%");
}

TEST_F(ShopCardTest, PricesComeFromTheRowAndARowWithoutOneShowsNone) {
  UIObjectShopItem& card = Card();
  // The row has no price of any kind, and it must be in the table before GetData looks for it
  // below.
  TestTables::Put(TableHeader_Store_New4{.ID = 9100, .ItemTableID = 2001, .DefaultAmount = 1, .Amount = 1});
  const std::tuple<int, std::string, bool> prices[] = {
      {5201, "$0.99", false}, {kChipsForCash, "10", true}, {9100, "", false}};
  // A price in real money carries its currency in the text, so only the price in cash shows the
  // icon.
  for (const auto& [row, price, hasIcon] : prices) {
    card.Activate(TableManager::GetData<TableHeader_Store_New4>(row));
    Run(0.1f);
    EXPECT_EQ(TextOf("ShopItemCard/price"), price) << row;
    EXPECT_EQ(IsShown("ShopItemCard/money"), hasIcon) << row;
  }
  // Only the ShopIcon# prefix is exchanged for that of the card archive; a name without it passes
  // through unchanged.
  EXPECT_EQ(UIObjectShopItem::CardIconName("ShopIcon#Bow2"), "ShopIconNew#Bow2");
  EXPECT_EQ(UIObjectShopItem::CardIconName("Default/IconBowBig"), "Default/IconBowBig");
}

// Every card the shop lists finds its own picture in the card archive, not the stand-in.
TEST_F(ShopCardTest, EveryListedProductHasItsCardPicture) {
  const auto isStandIn = [this](const std::string& name) {
    // Starts as true, so a picture that has not answered within the 0.2 seconds counts as the
    // default one.
    bool isDefault = true;
    ResourceManager::Instance().GetImage(
        ObjType::ItemIcons, name,
        [&](bool standIn, std::shared_ptr<Texture>, const std::string&) { isDefault = standIn; });
    Run(0.2f);
    return isDefault;
  };
  AllowError("Loaded Asset is Null : Nothing");
  // A name that surely has no picture is tried first: it shows that the check can tell a default
  // picture, without which the loop below would prove nothing.
  EXPECT_TRUE(isStandIn("ShopIconNew#Nothing"));
  using enum Enum_ItemType;
  size_t cards = 0;
  for (const Enum_ItemType type : {Equipment, ConsumableItem, Stamina, Cash, Chip, Package}) {
    for (const TableManager::StoreItem& entry : TableManager::GetStoreItems(type)) {
      const std::string name = UIObjectShopItem::CardIconName(entry.item->IconID);
      EXPECT_TRUE(name.starts_with("ShopIconNew#")) << entry.store->ID;
      EXPECT_FALSE(isStandIn(name)) << name;
      ++cards;
    }
  }
  // Empty product lists would let the loops pass without a single check, so the number of cards
  // seen is tested too.
  EXPECT_GT(cards, 20u);
}

TEST_F(ShopCardTest, TheHoldingLimitStopsAPurchaseThatWouldPassIt) {
  UIObjectShopItem& card = Card();
  const auto windBreak = TableManager::GetData<TableHeader_Store_New4>(2001);  // one; at most 999 are held
  ExpectError("An item's count with a refill is beyond the numbers it can hold");
  // The largest int has no room for one more, 999 is the limit itself, and 998 leaves room for
  // exactly one.
  for (const auto& [held, isBought] : {std::pair(std::numeric_limits<int>::max(), false), {999, false}, {998, true}}) {
    // AddItem puts the count at the given value rather than adding to it, which is why each round
    // can expect its own number below.
    Local().AddItem(2001, held);
    card.Activate(windBreak);
    Run(0.1f);
    Tap("ShopItemCard/btnBuy");
    Run(0.5f);
    EXPECT_EQ(IsShown("PanelPopupMessage"), !isBought) << held;
    // The sum is worked out only for a round that buys, so the largest int does not overflow here.
    EXPECT_EQ(Local().GetCount(2001), isBought ? held + 1 : held);
    // The refusal has to be closed before the next round, whose tap must reach the card.
    if (!isBought) PressBack();
    Run(0.5f);
  }
  EXPECT_EQ(server.Account().Items[2001], 999);
}

}  // namespace
