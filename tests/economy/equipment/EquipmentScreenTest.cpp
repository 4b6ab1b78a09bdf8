/*
 * Plays the equipment screen as a player would: signs an account in, opens the screen from the
 * menu, picks items from the lists and buys, repairs, equips or shares them. Results are checked
 * on labels and buttons, on the device's own items and on the server's account, which may differ,
 * since a change of equipment stays on the device until the screen is left. Progress and items are
 * set on the server before signing in, while table edits follow it. The turning preview is one
 * shared object, so several tests also check which model it holds and which picture shows it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/UserData.h"
#include "core/messages/GenericRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/ShopDriver.h"
#include "economy/equipment/PanelEquipment.h"
#include "economy/equipment/RenderTextureManager.h"
#include "economy/equipment/UIObjectEquipment.h"
#include "economy/roulette/PanelPopupRouletteInfo.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "lobby/menus/UIObjectMenu.h"
#include "platform/outside/Outside.h"
#include "shell/assets/ResourceManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "support/core/TestTables.h"
#include "support/game/SocialScript.h"

namespace {

using enum Enum_EquipType;

// The shipped shop: the hunter's recurve (2) costs 1,800 chips and lasts 8 shots, repaired at 2 chips a shot; the
// ember recurve (5) is premium, for 60 cash; the practice bow (1) that every account starts with is sold nowhere.
constexpr int kPracticeBow = 1;
constexpr int kHunterBow = 2;
constexpr int kEmberBow = 5;
constexpr int kRoyalLens = 1004;  // a premium sight

// Adds the equipment screen to the shop driver. The helpers act on the list of the kind that is
// showing, so the tab has to be tapped before an item of another kind is picked.
class EquipmentScreenTest : public ShopDriver {
 protected:
  // With the stage on which items turn, as the main scene has it.
  void OpenEquipment(std::int64_t chips = 5000, std::int64_t cash = 100) {
    // The purse goes to the server first, because signing in is what brings the account to the
    // device. A test may call this again after closing the screen, which replaces the purse and
    // picks up new progress.
    server.SetPurse(chips, cash);
    SignInToShop();
    Spawn(R"(<Instance of="Scenes/ItemPreview"/>)");
    UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Equipment);
    WaitFor("PanelEquipment");
    Run(0.5f);
  }

  PanelEquipment& Screen() { return Panel<PanelEquipment>("PanelEquipment"); }

  // Taps the slot of that item in the list that shows.
  void Pick(int itemId) {
    const auto& ids = Screen().ListOf(Screen().Kind());
    // A slot's name is its index in the list: with the bows 2, 3, 4, 1 the practice bow is slot 3.
    // A missing item gives an index equal to the size, and the assertion then leaves this helper
    // without a tap, though not the test that called it.
    const auto index = std::ranges::find(ids, itemId) - ids.begin();
    ASSERT_LT(index, std::ssize(ids)) << itemId << " is not listed";
    Tap(Format("PanelEquipment/{0}", index));
    Run(0.2f);
  }

  // Gives null when the account has no such item. Otherwise it is the device's own item, so a test
  // can wear it down by writing to DurablePoint, and the screen shows the change once the item is
  // picked again.
  static std::shared_ptr<GameItem> Owned(int itemId) {
    return FindItem(UserManager::Instance().LocalUser()->Items, itemId);
  }

  // The box that says a purchase or a repair went through.
  void AcknowledgeDone() {
    WaitFor("PanelPopupMessage");
    // Refusals use the same box, for example when no more arrows may be held, so the text is what
    // tells success apart.
    EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "All done!");
    Tap("PanelPopupMessage/btnTitleNoneOk");
    WaitUntilGone("PanelPopupMessage");
  }

  std::string Durability() { return TextOf("PanelEquipment/labelDurability"); }
  Color DurabilityColour() { return Shown("PanelEquipment/labelDurability").GetComponent<Label>()->GetColor(); }
};

TEST_F(EquipmentScreenTest, TheBottomBarOpensOnTheEquippedBowAmongTheShopsBows) {
  OpenEquipment();
  EXPECT_EQ(Screen().Kind(), Bow);
  EXPECT_EQ(Screen().SelectedItemID(), kPracticeBow);
  EXPECT_TRUE(Shown("PanelEquipment/btnShop").GetComponent<Toggle>()->IsOn()) << "the shop's shelf is lit";
  EXPECT_EQ(Screen().ListOf(Bow), (std::vector<int>{kHunterBow, 3, 4, kPracticeBow}))
      << "the standard shelf in its order, then what is owned";
  EXPECT_EQ(TextOf("PanelEquipment/labelItemName"), "Practice Bow");
  EXPECT_EQ(Durability(), "Never wears out");
  EXPECT_FALSE(IsShown("PanelEquipment/btnDurabilityRepair")) << "what never wears needs no repair";
  EXPECT_FALSE(IsShown("PanelEquipment/btnDurabilityAutoRepair"));
  EXPECT_TRUE(IsShown("PanelEquipment/objDurabilityEquip"));
  EXPECT_FALSE(IsShown("PanelEquipment/objEffectNone")) << "an item without effects shows none";
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate());
  EXPECT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << "the bow turns in the preview";
  TakePicture("Equipment");

  Tap("PanelEquipment/tabArrow");
  Run(0.2f);
  EXPECT_EQ(Screen().Kind(), Arrow);
  EXPECT_EQ(Durability(), "Unlimited arrows");
  EXPECT_TRUE(IsShown("PanelEquipment/objAmountEquipDefault"));
  EXPECT_FALSE(IsShown("PanelEquipment/btnAmountBuy")) << "free arrows are not for sale";
  Run(2);
  EXPECT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << "the arrow turns in the preview";
  TakePicture("EquipmentArrows");
  Tap("PanelEquipment/tabArm");
  Run(2);
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << "and the bracer";
  TakePicture("EquipmentBracers");
}

TEST_F(EquipmentScreenTest, ABowIsLockedUntilItsStageThenBoughtEquippedAndWorn) {
  // The bow asks for stage 3, one more than is cleared here, so the lock with that stage stands
  // where the price would be.
  server.SetClearedStages(2);
  OpenEquipment();
  Pick(kHunterBow);
  EXPECT_TRUE(IsShown("PanelEquipment/btnLock"));
  EXPECT_EQ(TextOf("PanelEquipment/btnLock"), "Stage 3");
  EXPECT_FALSE(IsShown("PanelEquipment/btnNormalBuy"));
  TakePicture("EquipmentBowLocked");
  EXPECT_EQ(Durability(), "Durability 8/8") << "a bow in the shop shows its full durability";

  server.SetClearedStages(3);
  // The screen is closed and opened again with a fresh sign-in, so that the third cleared stage
  // reaches the device.
  UIPopupPanelManager::CloseCurrLevel();
  OpenEquipment();
  Pick(kHunterBow);
  EXPECT_EQ(TextOf("PanelEquipment/btnNormalBuy/price"), "1,800");
  TakePicture("EquipmentBowInShop");
  Tap("PanelEquipment/btnNormalBuy");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Chip, 5000 - 1800);
  EXPECT_EQ(Owned(kHunterBow)->DurablePoint, 8);
  EXPECT_TRUE(IsShown("PanelEquipment/objDurabilityEquip")) << "what is bought is worn at once";
  EXPECT_TRUE(IsShown("PanelEquipment/0/objPurchased"));

  // Six and five are the two sides of the low mark, and each value is written to the device's item
  // and picked anew.
  Owned(kHunterBow)->DurablePoint = 6;
  Pick(kHunterBow);
  EXPECT_EQ(Durability(), "Durability 6/8");
  EXPECT_EQ(DurabilityColour(), PanelEquipment::kDurabilityColor);
  Owned(kHunterBow)->DurablePoint = 5;
  Pick(kHunterBow);
  EXPECT_EQ(DurabilityColour(), PanelEquipment::kLowColor) << "five shots left is a warning";
  // Three of the eight shots are missing, at 2 chips each.
  EXPECT_EQ(TextOf("PanelEquipment/btnDurabilityRepair/price"), "6");
  TakePicture("EquipmentBowWorn");
}

TEST_F(EquipmentScreenTest, ARepairIsAskedForPaidAndSwitchingAutoRepairHoldsNoInput) {
  server.SetClearedStages(3);
  // Zero shots means owned but broken, not absent: the bow keeps its slot and can be repaired.
  server.SetItem(kHunterBow, 0);
  OpenEquipment(100, 0);
  Pick(kHunterBow);
  EXPECT_TRUE(IsShown("PanelEquipment/0/objBroken"));

  // The switch is tried both ways on the broken bow, where turning it on starts no repair: the
  // count is still 0 further down.
  Tap("PanelEquipment/btnDurabilityAutoRepair");
  Run(0.2f);
  EXPECT_TRUE(Owned(kHunterBow)->IsAutoRecover);
  EXPECT_TRUE(IsShown("PanelEquipment/objDurabilityAutoCheck"));
  Tap("PanelEquipment/btnDurabilityAutoRepair");
  Run(0.2f);
  EXPECT_FALSE(Owned(kHunterBow)->IsAutoRecover);
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended()) << "switching it off on a broken bow holds no input";

  // A repair that the account does not record says nothing here.
  AllowError("OnRecoverItemResult : Error");
  // This repair fails on its way to the account. The test lets a fixed second pass instead of
  // waiting for a box, because the point is that none comes, and the bow must still be at 0.
  server.Fail(0, Fault::WEB_ERROR);
  Tap("PanelEquipment/btnDurabilityRepair");
  WaitFor("PanelPopupShopRecharge");
  Tap("PanelPopupShopRecharge/btnOk");
  Run(1);
  EXPECT_FALSE(IsShown("PanelPopupMessage"));
  EXPECT_EQ(server.Account().Items[kHunterBow], 0);
  server.Watch();

  Tap("PanelEquipment/btnDurabilityRepair");
  WaitFor("PanelPopupShopRecharge");
  EXPECT_EQ(TextOf("PanelPopupShopRecharge/labelDurability"), "0/8");
  Tap("PanelPopupShopRecharge/btnOk");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Chip, 100 - 16);
  EXPECT_EQ(server.Account().Items[kHunterBow], 8);
  EXPECT_EQ(Durability(), "Durability 8/8");
  EXPECT_FALSE(IsShown("PanelEquipment/btnDurabilityRepair")) << "a whole bow needs no repair";
  EXPECT_FALSE(IsShown("PanelEquipment/0/objBroken"));
}

TEST_F(EquipmentScreenTest, AChangeOfEquipmentReachesTheAccountWhenTheScreenIsLeft) {
  server.SetClearedStages(3);
  OpenEquipment();
  Pick(kHunterBow);
  Tap("PanelEquipment/btnNormalBuy");
  AcknowledgeDone();
  // The purchase already put the hunter's bow on. Changing to the practice bow and back makes
  // further changes on the device while the account still names the practice bow, so the check
  // below covers both the purchase and the buttons.
  Pick(kPracticeBow);
  Tap("PanelEquipment/btnDurabilityEquip");
  Run(0.2f);
  Pick(kHunterBow);
  Tap("PanelEquipment/btnDurabilityEquip");
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelEquipment/0/objEquipped"));
  EXPECT_FALSE(IsShown("PanelEquipment/3/objEquipped"));
  EXPECT_EQ(server.Account().EquipBow, kPracticeBow) << "nothing is sent while the screen shows";

  Tap("ItemBarBottom/btnHome");
  WaitUntilGone("PanelEquipment");
  EXPECT_EQ(server.Account().EquipBow, kHunterBow);
}

// The line-up picks the dearest bow that the purse and the level allow, and always one that is owned.
TEST_F(EquipmentScreenTest, TheLineUpPicksTheDearestAffordableBowButNeverAnotherBracer) {
  server.SetClearedStages(17);
  // 1,000 chips do not reach the hunter's 1,800, so the owned practice bow is picked; 2,000 do,
  // and the larger purses reach bows 3 and 4.
  const std::pair<std::int64_t, int> cases[] = {{1000, kPracticeBow}, {2000, kHunterBow}, {3500, 3}, {9000, 4}};
  for (const auto& [chips, picked] : cases) {
    OpenEquipment(chips);
    TestTables::SetConfig("CustomizedShopLineUp", 1);
    Local().Level = 17;
    Tap("PanelEquipment/btnShop");
    Run(0.2f);
    EXPECT_EQ(Screen().SelectedItemID(), picked) << chips << " chips";
    Tap("PanelEquipment/tabArm");
    Run(0.2f);
    EXPECT_EQ(Screen().SelectedItemID(), 1501) << "the bracer stays the one worn";
    UIPopupPanelManager::CloseCurrLevel();
    Run(0.5f);
  }
}

TEST_F(EquipmentScreenTest, TheShopAndALevelUpOpenTheScreenOnWhatTheyOffer) {
  OpenEquipment();
  UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Shop);
  WaitFor("PanelShopMain");
  Tap("PanelShopMain/cell1/button");  // equipment
  WaitFor("PanelEquipment");
  EXPECT_EQ(Screen().Kind(), Bow);
  UIPopupPanelManager::CloseCurrLevel();
  Run(0.5f);

  // The ember recurve is unlocked by the stage just cleared.
  for (const auto& item : TableManager::GetRows<TableHeader_ItemBase>()) {
    // The ember recurve asks for level 1 and the other items for 5, so clearing a single stage
    // unlocks it alone.
    TestTables::Edit<TableHeader_ItemBase>(item->ID,
                                           [&](auto& row) { row.RequiredLevel = row.ID == kEmberBow ? 1 : 5; });
  }
  GlobalData& global = GlobalData::Instance();
  global.SaveSagaDataInLocal({.sagadata = "0,0"});
  // The unlock list is set while the saved progress still stands at 0,0. Saving 1,0 afterwards
  // makes the step that the popup presents, so the two saves may not be swapped or joined.
  global.SetUnlockItemList();
  global.SaveSagaDataInLocal({.sagadata = "1,0"});
  UIPopupPanelManager::PlayPopup(&Panel("PanelPopupLevelupUnlock"));
  Run(1);
  Tap("PanelPopupLevelupUnlock/btnShop");
  WaitFor("PanelEquipment");
  Run(0.5f);
  EXPECT_EQ(Screen().SelectedItemID(), kEmberBow);
  EXPECT_TRUE(IsShown("PanelEquipment/objTexPremium")) << "on the premium shelf";
}

// The shipped arrows never run out; a quiver that counts is bought by the pack, up to what may be held.
TEST_F(EquipmentScreenTest, ArrowsThatCountAreBoughtByThePackUpToWhatMayBeHeld) {
  constexpr int kHunterArrows = 502;
  server.SetClearedStages(3);
  server.SetItem(kHunterArrows, 5);
  OpenEquipment();  // with the shipped tables, which this quiver then changes
  TestTables::Edit<TableHeader_ItemBase>(kHunterArrows, [](TableHeader_ItemBase& row) {
    row.DefaultDurability = 20;
    row.MaxAmount = 30;
  });
  TestTables::Edit<TableHeader_Store_New4>(106, [](TableHeader_Store_New4& row) { row.Amount = 20; });
  Tap("PanelEquipment/tabArrow");
  Run(0.2f);
  Pick(kHunterArrows);
  EXPECT_EQ(Durability(), "Arrows left: 5");
  EXPECT_EQ(DurabilityColour(), PanelEquipment::kLowColor) << "five left is few";
  EXPECT_EQ(TextOf("PanelEquipment/btnAmountBuy/price"), "1,200");
  EXPECT_TRUE(IsShown("PanelEquipment/btnAmountEquip"));
  TakePicture("EquipmentArrowsCounted");

  Tap("PanelEquipment/btnAmountBuy");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Items[kHunterArrows], 25);
  EXPECT_EQ(server.Account().Chip, 5000 - 1200);
  EXPECT_EQ(Durability(), "Arrows left: 25");

  // 25 and 20 would be 45, past the limit of 30. The pack is refused as a whole, not cut to the 5
  // that would fit, and nothing is paid.
  Tap("PanelEquipment/btnAmountBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "You cannot hold more than 30 of these.");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  WaitUntilGone("PanelPopupMessage");
  EXPECT_EQ(server.Account().Items[kHunterArrows], 25) << "nothing is bought past the limit";
  EXPECT_EQ(server.Account().Chip, 5000 - 1200);

  // A count at the end of its range, as an account answer may bring it, is full too, and adding a pack overflows
  // nothing.
  AllowError("beyond the numbers it can hold");
  // The largest int plus a pack of 20 fits in no int, so the purchase has to end in the same
  // refusal as 45 did, with the purse untouched.
  Owned(kHunterArrows)->DurablePoint = std::numeric_limits<int>::max();
  Pick(kHunterArrows);
  Tap("PanelEquipment/btnAmountBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "You cannot hold more than 30 of these.");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  WaitUntilGone("PanelPopupMessage");
  EXPECT_EQ(server.Account().Chip, 5000 - 1200);

  // At zero the buttons for counted items go and the plain purchase button comes back, although
  // the item itself is still there.
  Owned(kHunterArrows)->DurablePoint = 0;
  Pick(kHunterArrows);
  EXPECT_FALSE(IsShown("PanelEquipment/objButtonAmount"));
  EXPECT_TRUE(IsShown("PanelEquipment/btnNormalBuy")) << "an empty quiver is bought again like a new one";
}

// A share of an owned bow pays once; the daily limit only takes the button away.
TEST_F(EquipmentScreenTest, AShareOfAnOwnedBowIsRewardedOnceAndTheLimitHidesTheButton) {
  // A scripted service takes the network's place, and the answers below are handed straight to the
  // screen, so no share is really sent.
  PlugOutside<SocialNetworkService>(std::make_shared<SocialScript>());
  server.SetClearedStages(3);
  OpenEquipment();
  GlobalData::Instance().EquipFacebookShareEnabled = true;
  Pick(kPracticeBow);
  ASSERT_TRUE(IsShown("PanelEquipment/btnFBShare")) << "an owned item may be shared";

  Screen().OnShareFacebookAck(Pack_ErrCode{ErrCode::UnknownError});
  EXPECT_TRUE(IsShown("PanelEquipment/btnFBShare")) << "another answer changes nothing";

  Screen().OnShareFacebookAck(Pack_ErrCode{ErrCode::ErrorNone});
  WaitFor("PanelPopupShareReward");
  EXPECT_FALSE(IsShown("PanelEquipment/btnFBShare"));
  EXPECT_FALSE(GlobalData::Instance().EquipFacebookShareEnabled);
  Tap("PanelPopupShareReward/btnOk");
  WaitUntilGone("PanelPopupShareReward");

  // The reward switched this flag off, which is what makes it pay once. It is set again to bring
  // the button back for the limit, and picking another item in between makes the screen draw the
  // button anew.
  GlobalData::Instance().EquipFacebookShareEnabled = true;
  Pick(kHunterBow);
  Pick(kPracticeBow);
  ASSERT_TRUE(IsShown("PanelEquipment/btnFBShare"));
  Screen().OnShareFacebookAck(Pack_ErrCode{ErrCode::Social_Error_ShareFaceBook_Exceed_MaxDailyShareCnt});
  Run(0.2f);
  EXPECT_FALSE(IsShown("PanelEquipment/btnFBShare"));
  EXPECT_FALSE(IsShown("PanelPopupShareReward")) << "the limit pays nothing";
}

// From the tallest phone to a tablet every kind's list, preview and buttons fit, with nothing cut.
TEST_F(EquipmentScreenTest, EveryKindFitsEveryShapeOfScreen) {
  server.SetClearedStages(3);
  server.SetItem(kHunterBow, 4);
  OpenEquipment();
  for (const auto& [width, height, shape] : {std::tuple{540, 1260, "Tall"}, {768, 1024, "Tablet"}}) {
    Screen::Resize(width, height);
    for (const auto& [tab, kind, list] : {std::tuple{"tabBow", "Bows", "listBow"},
                                          {"tabArrow", "Arrows", "listArrow"},
                                          {"tabScope", "Sights", "listScope"},
                                          {"tabArm", "Bracers", "listArm"}}) {
      Tap(Format("PanelEquipment/{0}", tab));
      Run(2);
      EXPECT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << kind;
      EXPECT_THAT(ScreenAudit::Findings(), testing::IsEmpty()) << shape << " " << kind;
      // The turning item is drawn in the shape of its picture, so none of it is cut off; on the tall screen every
      // list is short, and its well is as tall as its items, grown into the room, and no taller.
      const Picture& view = *Shown("PanelEquipment/texItemView").GetComponent<Picture>();
      const Texture& texture = *view.GetTexture();
      EXPECT_NEAR(view.Width() / view.Height(), static_cast<float>(texture.Width()) / texture.Height(), 0.05f)
          << shape << " " << kind;
      const float well = Shown("PanelEquipment/objListWell").GetComponent<Widget>()->Height() - 12;
      if (std::string_view(shape) == "Tall") {
        const int slot = Shown(Format("PanelEquipment/{0}", list)).GetComponent<CustomUIWrapContent>()->itemSize;
        // The remainder is the signed distance to the nearest multiple of a slot: a well of 299.8
        // over slots of 100 gives -0.2 and passes, where a plain modulo would give 99.8 and fail.
        EXPECT_NEAR(std::remainder(well, static_cast<float>(slot)), 0, 0.5f) << kind << " " << well;
      }
      TakePicture(Format("Equipment{0}{1}", shape, kind));
    }
  }
  Screen::Resize(720, 1280);
}

// The roulette's list of prizes, opened above the screen, shows the same turning item; whichever of them is on top
// keeps it in the shape of its own picture, also when the window changes shape beneath them.
TEST_F(EquipmentScreenTest, ThePopupAboveAndTheScreenShowTheLivePreviewInTheirOwnShape) {
  OpenEquipment();
  const auto showsLivePreview = [&](std::string_view picture) {
    const Picture& view = *Shown(picture).GetComponent<Picture>();
    // The texture is fetched anew on each call, since a change of shape may put another in its
    // place. Comparing addresses tells the live picture from an old one that looks alike.
    const std::shared_ptr<Texture>& live = RenderTextureManager::Instance_noneCreate()->RenderTexture();
    EXPECT_EQ(view.GetTexture().get(), live.get()) << picture;
    if (view.GetTexture() != live) return;
    EXPECT_NEAR(view.Width() / view.Height(), static_cast<float>(live->Width()) / live->Height(), 0.05f) << picture;
  };
  auto& info = Panel<PanelPopupRouletteInfo>("PanelPopupRouletteInfo");
  info.SetData(Enum_RouletteType::LuxuryRoulette);
  UIPopupPanelManager::PlayPopup(&info);
  Run(1);
  showsLivePreview("PanelPopupRouletteInfo/texItemViewPremium");
  for (const auto& [width, height] : {std::pair{540, 1260}, {768, 1024}}) {
    Screen::Resize(width, height);
    Run(0.5f);
    showsLivePreview("PanelPopupRouletteInfo/texItemViewPremium");
  }
  // The popup closes at tablet size, so the screen beneath has to take the preview back in a shape
  // it did not have when it was covered.
  Tap("PanelPopupRouletteInfo/objGoldInfo/btnClose");
  Run(1);
  showsLivePreview("PanelEquipment/texItemView");
  Screen::Resize(720, 1280);
}

TEST_F(EquipmentScreenTest, ShortFundsOpenTheRewardCentreAndBuyNothing) {
  server.SetClearedStages(3);
  // 800 chips are missing and there is no cash. Short funds lead to the reward centre here, not to
  // the chip shop, and both the device and the account stay without the purchase.
  OpenEquipment(1000, 0);
  Pick(kHunterBow);
  Tap("PanelEquipment/btnNormalBuy");
  WaitFor("PanelPopupRewardCenter2");
  EXPECT_FALSE(Owned(kHunterBow));
  EXPECT_EQ(server.Account().Chip, 1000);
}

TEST_F(EquipmentScreenTest, APremiumItemShowsOnThePremiumShelfAndStage) {
  server.SetClearedStages(8);
  OpenEquipment();
  Tap("PanelEquipment/btnPremium");
  Run(0.2f);
  EXPECT_EQ(Screen().ListOf(Bow), (std::vector<int>{kEmberBow, 6}));
  // A tab opens on the shelf of the item worn, and the worn sight is still a standard one, so the
  // premium shelf has to be chosen again.
  Tap("PanelEquipment/tabScope");
  Run(0.2f);
  Tap("PanelEquipment/btnPremium");
  Run(0.2f);
  Pick(kRoyalLens);
  EXPECT_TRUE(IsShown("PanelEquipment/objTexPremium"));
  EXPECT_EQ(TextOf("PanelEquipment/labelItemNamePremium"), "Royal Lens");
  const RenderTextureManager& preview = *RenderTextureManager::Instance_noneCreate();
  ASSERT_TRUE(preview.LoadedObject());
  // A sight hangs under its own root in the stage, so the parent tells that the model shown is the
  // lens and not a bow left behind.
  EXPECT_EQ(preview.LoadedObject()->Parent()->name, "crosshairRoot");
  TakePicture("EquipmentPremiumSight");

  Tap("PanelEquipment/btnNormalBuy");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Cash, 100 - 50);
  UIPopupPanelManager::CloseCurrLevel();
  Run(0.5f);
  UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Equipment);
  WaitFor("PanelEquipment");
  Tap("PanelEquipment/tabScope");
  Run(0.2f);
  EXPECT_EQ(Screen().SelectedItemID(), kRoyalLens) << "the equipped premium sight opens its shelf";
  EXPECT_TRUE(IsShown("PanelEquipment/objTexPremium"));
  Tap("PanelEquipment/btnShop");
  Run(0.2f);
  EXPECT_EQ(Screen().SelectedItemID(), 1002) << "the first of the standard shelf";
}

TEST_F(EquipmentScreenTest, ARecycledSlotOfAPrizeThatNoShopSellsShowsNoPrice) {
  OpenEquipment();
  // A slot on its own, outside a list, lets the test fill the same cell several times, as
  // scrolling a list does.
  SceneObject& slot = Spawn("<EquipmentSlot/>");
  UIObjectEquipment& cell = *slot.GetComponent<UIObjectEquipment>();
  cell.Activate(TableManager::GetData<TableHeader_ItemBase>(kHunterBow));
  EXPECT_EQ(slot.FindDescendant("price")->GetComponent<Label>()->GetText(), "1,800");

  // The row is copied, so the new number changes nothing in the table. The shop does not sell 77,
  // and what the first item left in the cell has to go: its price, the money icon and the badge.
  auto prize = std::make_shared<TableHeader_ItemBase>(*TableManager::GetData<TableHeader_ItemBase>(kHunterBow));
  prize->ID = 77;
  cell.Activate(prize);
  EXPECT_EQ(slot.FindDescendant("price")->GetComponent<Label>()->GetText(), "");
  EXPECT_FALSE(slot.FindDescendant("money")->IsActiveSelf());
  EXPECT_FALSE(slot.FindDescendant("objNewBadge")->IsActiveSelf());

  // Until its own icon is there, or when it has none, a slot shows the icon of its item's kind.
  auto arrows = std::make_shared<TableHeader_ItemBase>(*prize);
  arrows->EquipType = Arrow;
  arrows->IconID = "ItemIcon#NoSuchIcon";
  AllowError("itemicon");
  cell.Activate(arrows);
  Run(0.2f);
  const auto& shown = slot.FindDescendant("icon")->GetComponent<Picture>()->GetTexture();
  // Without this check two null textures would compare as equal and pass.
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, ResourceManager::Instance().GetDefaultImage(ObjType::ItemIcons, static_cast<int>(Arrow)));
}

TEST_F(EquipmentScreenTest, ThePreviewShowsOnlyTheLastItemAskedFor) {
  OpenEquipment();
  RenderTextureManager& preview = *RenderTextureManager::Instance_noneCreate();
  preview.Activate(*TableManager::GetData<TableHeader_ItemBase>(kHunterBow));
  // The second request comes before a frame has run, while the first is still on its way.
  preview.Activate(*TableManager::GetData<TableHeader_ItemBase>(kRoyalLens));
  Run(0.5f);
  ASSERT_TRUE(preview.LoadedObject());
  EXPECT_EQ(preview.LoadedObject()->Parent()->name, "crosshairRoot");
  // Counting under all four roots finds a bow that arrived late and stayed, which the loaded
  // object alone would not show.
  int models = 0;
  for (const char* root : {"bowRoot", "arrowRoot", "crosshairRoot", "armRoot"}) {
    models += preview.Node().FindDescendant(root)->ChildCount();
  }
  EXPECT_EQ(models, 1) << "the bow asked for first never arrives";

  preview.Clear();
  EXPECT_FALSE(preview.LoadedObject());
  EXPECT_FALSE(preview.Node().FindDescendant("stage")->IsActiveSelf());
}

TEST_F(EquipmentScreenTest, TheEffectsSheetTicksWhatTheItemDoes) {
  server.SetClearedStages(17);
  OpenEquipment();
  Pick(4);  // less wind and a faster draw
  EXPECT_EQ(TextOf("PanelEquipment/effect0/name"), "Less wind");
  EXPECT_TRUE(IsShown("PanelEquipment/effect1"));
  // The sheet has a row for an effect whether or not the item has it, so the tick carries the
  // answer: wind and speed have one, power has none.
  Tap("PanelEquipment/btnEquipmentInfo");
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelEquipment/rowWind/check"));
  EXPECT_TRUE(IsShown("PanelEquipment/rowSpeed/check"));
  EXPECT_FALSE(IsShown("PanelEquipment/rowPower/check"));
  TakePicture("EquipmentEffects");
  PressBack();
  Run(0.2f);
  EXPECT_FALSE(IsShown("PanelEquipment/objEquipmentInfo"));
  EXPECT_TRUE(IsShown("PanelEquipment")) << "the back key closes the sheet first";
}

}  // namespace
