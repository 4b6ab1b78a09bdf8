/*
 * Checks what an item card displays for a signed-in player: amount left, price, lock, effect texts
 * and which buttons or marks are on. The fixture signs in and then spawns one card from markup.
 * Each test shapes the local account or the item row, passes the row to Activate, and only then
 * reads the labels and flags.
 */
#include "core/account/GameItem.h"
#include "core/account/UserData.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/ShopDriver.h"
#include "economy/equipment/UIObjectItemArrow.h"
#include "engine/widgets/Label.h"

namespace {

// A card with every field the shop's large item cards carry.
constexpr std::string_view kCard = R"(
<Column component="UIObjectItemArrow">
  <Label id="labelItemName"/>
  <Row id="objCash"><Sprite id="sprCash" sprite="IconChip"/><Label id="labelCash"/></Row>
  <Picture id="texItem"/>
  <Label id="labelDesc1"/><Widget id="objStat1"><Sprite id="sprStat1" sprite="GaugeGold"/></Widget>
  <Label id="labelDesc2"/><Widget id="objStat2"><Sprite id="sprStat2" sprite="GaugeGold"/></Widget>
  <Label id="labelAmount"/>
  <Widget id="objLock"><Label id="labelLock"/></Widget>
  <Widget id="btnBuy"/><Widget id="btnBuySelect"/><Widget id="btnBuyEquiped"/>
  <Widget id="btnSelect"/><Widget id="btnSelectBasic"/>
  <Widget id="objSelect"/><Widget id="objEquiped"/><Widget id="objEquipedBasic"/>
</Column>)";

class ItemCardTest : public ShopDriver {
 protected:
  ItemCardTest() {
    // The purse is set on the server before signing in, so that the account the device receives
    // already holds it.
    server.SetPurse(5000, 100);
    SignInToShop();
    card = &Spawn(kCard);
  }

  // The name must be an id from kCard that carries a Label, because the results of both lookups
  // are dereferenced unchecked.
  std::string Text(std::string_view name) const { return card->FindDescendant(name)->GetComponent<Label>()->GetText(); }
  bool Active(std::string_view name) const { return card->FindDescendant(name)->IsActiveSelf(); }
  UIObjectItemArrow& Card() const { return *card->GetComponent<UIObjectItemArrow>(); }

  SceneObject* card = nullptr;
};

TEST_F(ItemCardTest, ACardCountsWhatIsLeftAndLocksBelowTheLevel) {
  constexpr int kBow = 2;  // 8 shots, "AimingSpeed135", level 3
  // Level 3 is exactly what the bow asks for, so the level test is inclusive: an equal level
  // leaves the card open.
  Local().Level = 3;
  Local().AddItem(kBow, 5);
  Card().Activate(TableManager::GetData<TableHeader_ItemBase>(kBow));
  EXPECT_EQ(Text("labelAmount"), "AMOUNT : 5");
  EXPECT_EQ(card->FindDescendant("labelAmount")->GetComponent<Label>()->GetColor(), UIObjectItemArrow::kFewColor);
  EXPECT_EQ(Text("labelCash"), "1,800");
  EXPECT_TRUE(Active("objSelect"));
  EXPECT_FALSE(Active("objLock"));

  // With this stock the amount returns to black, while 5 left was drawn in kFewColor. Going one
  // level down, from 3 to 2, is enough to lock the card, and the lock names the level needed
  // rather than the player's own.
  Local().AddItem(kBow, 6);
  Local().Level = 2;
  Card().Activate(TableManager::GetData<TableHeader_ItemBase>(kBow));
  EXPECT_EQ(card->FindDescendant("labelAmount")->GetComponent<Label>()->GetColor(), Color(0, 0, 0, 1));
  EXPECT_TRUE(Active("objLock"));
  EXPECT_EQ(Text("labelLock"), "LV. 3");
  EXPECT_FALSE(Active("objSelect")) << "a locked card cannot be chosen";

  // Effects fill the description labels by position: "none" blanks the first, and Power8 stays in
  // the second instead of moving up. The row is fetched again after the edit, so that Activate
  // sees the new text.
  TestTables::Edit<TableHeader_ItemBase>(kBow, [](auto& bow) { bow.EffectID = "none,Power8"; });
  Card().Activate(TableManager::GetData<TableHeader_ItemBase>(kBow));
  EXPECT_EQ(Text("labelDesc1"), "") << "a none keeps its place";
  EXPECT_NE(Text("labelDesc2"), "");
}

TEST_F(ItemCardTest, TheBasicArrowsAreFreeAndChosenWithoutBuying) {
  // No AddItem comes first: the basic row shows as free and equipped without the test putting it
  // in the inventory.
  Card().Activate(TableManager::GetData<TableHeader_ItemBase>(501));
  EXPECT_EQ(Text("labelAmount"), "Free");
  EXPECT_TRUE(Active("objEquipedBasic"));
  EXPECT_FALSE(Active("objCash")) << "what never runs out has no price";
}

}  // namespace
