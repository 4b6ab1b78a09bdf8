/*
 * Exercises the Player's inventory, equipment, item effects, balances and shot records. The
 * fixture fills the item and effect tables; the effect tests then add and equip items, have
 * CalcEquipGameItemEffects turn them into effects, and read speed, zoom or wind from the player.
 * Account requests are collected as text and read with TakeCalls, where a "buy" names the item and
 * its new amount. Logged errors gather in errors. The local player's equipment is checked against
 * the inventory, so items are added before they are equipped.
 */
#include "base/Clock.h"
#include "base/Preferences.h"
#include "core/ports/AccountPort.h"
#include "support/core/AccountTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum ItemId { kPlainBow = 1, kBow = 2, kArrows = 502, kScope = 1002, kArm = 1501, kCalm = 2001, kTicket = 5001 };

class PlayerTest : public AccountTest {
 protected:
  PlayerTest() {
    TestTables::Set<TableHeader_ItemBase>({
        Equipment(kPlainBow, Enum_EquipType::Bow, "none", 0),
        Equipment(kBow, Enum_EquipType::Bow, "power,wind20,zoom30", 100),
        Equipment(kArrows, Enum_EquipType::Arrow, "wind30", 30),
        Equipment(kScope, Enum_EquipType::Crosshair, "zoom35", 0),
        Equipment(kArm, Enum_EquipType::Arm, "none", 0),
        {.ID = kCalm, .ItemType = Enum_ItemType::ConsumableItem, .EffectID = "calm"},
        {.ID = kTicket, .ItemType = Enum_ItemType::Roulette},
    });
    using enum Enum_EffectType;
    // Zoom is given in hundredths, so 3500 reads as 35; power and wind are percentages.
    TestTables::Set<TableHeader_ItemEffect>({
        {.ID = "power", .EffectType = Power, .Value = 10},
        {.ID = "wind20", .EffectType = ReduceWind, .Value = 20},
        {.ID = "wind30", .EffectType = ReduceWind, .Value = 30},
        {.ID = "zoom30", .EffectType = Zoom, .Value = 3000},
        {.ID = "zoom35", .EffectType = Zoom, .Value = 3500},
        {.ID = "calm", .EffectType = WindBreak, .EffectDuration = Enum_EffectDuration::Turn},
    });
  }

  static TableHeader_ItemBase Equipment(int id, Enum_EquipType type, const char* effects, int durability) {
    return {.ID = id,
            .ItemType = Enum_ItemType::Equipment,
            .EquipType = type,
            .EffectID = effects,
            .DefaultDurability = durability,
            .ResourceID = id};
  }

  static std::shared_ptr<GameItem> Owned(int id) { return FindItem(UserManager::Instance().LocalUser()->Items, id); }

  static void Equip(int id, int amount) {
    Local().AddItem(id, amount);
    // The item must be in the inventory by now, as ChangeEquipItem refuses what is not owned.
    Local().ChangeEquipItem(*Owned(id)->TableInfo());
  }
};

}  // namespace

TEST_F(PlayerTest, AddItemSetsTheAmountOfWhatHasOne) {
  for (const int id : {kArrows, kTicket, kPlainBow}) Local().AddItem(id, 5);
  EXPECT_FALSE(Preferences::HasKey("Refill_arrows"));
  // Arrows are set to 30 rather than raised to 35, whereas the ticket keeps its 5.
  for (const int id : {kArrows, kTicket}) Local().AddItem(id, 30);

  EXPECT_TRUE(Preferences::HasKey("Refill_arrows"));
  EXPECT_EQ(Local().GetCount(kTicket), 5);
  EXPECT_EQ(UserManager::RivalPlayer()->GetEquipmentItems(), "502,30,1,5");
}

TEST_F(PlayerTest, ConsumablesAreFoundByEffectAndRecordedAtOnce) {
  EXPECT_EQ(Local().SetConsumeItemDurablePoint(Enum_EffectType::WindBreak, 2), 0);
  Local().AddItem(kCalm, 3);
  EXPECT_EQ(Local().GetConsumeItemDurablePoint(Enum_EffectType::WindBreak), 3);
  EXPECT_EQ(Local().SetConsumeItemDurablePoint(Enum_EffectType::WindBreak, 2), 2);
  EXPECT_THAT(TakeCalls(), ElementsAre("buy 2001 x2"));
}

TEST_F(PlayerTest, ChangingAPieceAlwaysTakesOffTheOldOne) {
  Local().ChangeEquipItem(Equipment(kBow, Enum_EquipType::Bow, "", 0));
  EXPECT_FALSE(Local().IsChangeItem()) << "it is not owned";

  Equip(kPlainBow, 0);
  Equip(kArm, 0);
  Owned(kPlainBow)->ID = kBow;  // a record id that happens to equal the new table id
  Equip(kBow, 100);
  // Comparing the record's ID with the new table id would take the plain bow for the new one and
  // leave it on.
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(kArm, kBow));
  EXPECT_TRUE(Preferences::HasKey("Equip_1"));
}

TEST_F(PlayerTest, EquipmentIsBuiltFromIdsAndFilledFromTheInventory) {
  for (const int id : {kArm, kScope, kArrows, kPlainBow, kBow}) Local().AddItem(id, 1);
  UserManager::Instance().UpdatePlayerInfo(true, {kBow, 999, kArm});
  Local().MakeEquipGameList(UserManager::Instance().LocalUser()->Items);
  // The unknown 999 logs an error and ends the list, so the arm behind it is not equipped.
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(kBow));
  EXPECT_EQ(errors.size(), 1u);

  // ValidateItems fills the empty slots from the inventory; the bow slot is taken, so the plain
  // bow stays off.
  Local().ValidateItems();
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(kBow, kArrows, kScope, kArm));
  TestTables::Set<TableHeader_BowResource>({{.ID = kBow, .ResourceName = "Longbow"}});
  EXPECT_THAT(Local().GetEquipResources(), ElementsAre(testing::Pair(ObjType::Bow, "Longbow")));
}

TEST_F(PlayerTest, OnlyTheLocalPlayerAnswersFromTheInventory) {
  TestTables::Set<TableHeader_AccountCreateReward>({{.BowItemID = kBow, .ArrowItemID = kArrows}});
  Local().SetDefaultGameItem();
  UserManager::RivalPlayer()->SetDefaultGameItem();
  EXPECT_FALSE(Local().GetEquipGameItem(Enum_EquipType::Arrow));
  EXPECT_TRUE(UserManager::RivalPlayer()->GetEquipGameItem(Enum_EquipType::Arrow));

  Local().AddItem(kArrows, 4);
  Local().SetDisplayUIArrowCount(1);
  EXPECT_EQ(Local().GetDisplayUIArrowCount(), 3);
  // Of 30 arrows, 4 left do not yet count as running low, while 3 do.
  EXPECT_FALSE(Local().GetDurableEquipItem(Enum_EquipType::Arrow));
  Local().AddItem(kArrows, 3);
  EXPECT_TRUE(Local().GetDurableEquipItem(Enum_EquipType::Arrow));
}

TEST_F(PlayerTest, TheDefaultItemIsTheFirstListedOnItsShelf) {
  TestTables::Set<TableHeader_Store_New4>({{.ID = 1, .ItemTableID = kPlainBow, .DisplayOption = 0},
                                           {.ID = 2, .ItemTableID = kPlainBow, .DisplayOption = 5},
                                           {.ID = 3, .ItemTableID = kBow, .DisplayOption = 4},
                                           {.ID = 4, .ItemTableID = kArm, .DisplayOption = 1}});
  // DisplayOption 0 is passed over, and among the bows 4 comes before 5. The arm's 1 belongs to
  // another type.
  EXPECT_EQ(Local().GetDefaultGameItem(Enum_EquipType::Bow, {}), kBow);
  EXPECT_EQ(Local().GetDefaultGameItem(Enum_EquipType::Bow, Enum_EquipClass::Premium), 0);
}

TEST_F(PlayerTest, EffectsAddUpButZoomTakesTheLargest) {
  EXPECT_EQ(Local().ArrowSpeed(), 72);
  EXPECT_EQ(Local().ZoomValue(), 38);
  EXPECT_EQ(Local().AimingSpeed(), 1.2f);

  for (const int id : {kBow, kArrows, kScope}) Equip(id, 10);
  Local().UseItem(*GameItem::MakeCompetitorDummy(kCalm));
  Local().CalcEquipGameItemEffects();
  // Calculating again must not add the effects twice: 72 x 1.10 = 79.2, and zoom takes the larger
  // of 30 and 35.
  Local().CalcEquipGameItemEffects();
  EXPECT_FLOAT_EQ(Local().ArrowSpeed(), 79.2f);
  EXPECT_FLOAT_EQ(Local().ZoomValue(), 35);
  EXPECT_EQ(Local().WindPowerRate(), 0);

  Local().ClearItemEffects(Player::ItemEffectClearType::DurationTurn);
  // With calm gone the wind cuts remain: 1 - (0.20 + 0.30) = 0.5.
  EXPECT_FLOAT_EQ(Local().WindPowerRate(), 0.5f);
  EXPECT_THAT(errors, IsEmpty());

  Local().UseItem(*Owned(kArrows));
  EXPECT_THAT(errors, ElementsAre("Already Contains Effect Item 502"));
  // The error does not stop the arrows' 0.30 from being added once more: 1 - 0.80 = 0.2.
  EXPECT_FLOAT_EQ(Local().WindPowerRate(), 0.2f);
  Local().ClearPlayInfos();
  EXPECT_EQ(Local().WindPowerRate(), 1);
}

TEST_F(PlayerTest, AShotWearsBowAndArrowsUntilTheirEffectsGo) {
  Equip(kBow, 1);
  Equip(kArrows, 30);
  Equip(kScope, 0);
  Owned(kArrows)->IsAutoRecover = Owned(kScope)->IsAutoRecover = true;
  Local().CalcEquipGameItemEffects();

  Local().ReduceDurability();
  // The bow falls from 1 to 0 and loses its effect, and the arrows go from 30 to 29. The scope has
  // no durability, so it neither wears nor asks for recovery.
  EXPECT_THAT(TakeCalls(), ElementsAre("buy 2 x0 later", "buy 502 x29 later", "recover 502"));
  EXPECT_EQ(Local().ArrowSpeed(), 72);
  Local().ReduceDurability();
  EXPECT_THAT(TakeCalls(), ElementsAre("buy 502 x28 later", "recover 502"));
}

TEST_F(PlayerTest, ARefillDuringTheShotKeepsTheEffects) {
  Equip(kBow, 1);
  Owned(kBow)->IsAutoRecover = true;
  PerRun<AccountPort>().RequestItemAutoRecover = [](int id) {
    // The inventory grows in the middle of ReduceDurability, so a reference kept into it across
    // this call could go stale.
    for (int other = 9000; other < 9100; ++other) Local().AddItem(other, 1);
    Equip(id, 100);
  };
  Local().CalcEquipGameItemEffects();
  Local().ReduceDurability();
  EXPECT_EQ(Local().GetCount(kBow), 100);
  EXPECT_GT(Local().ArrowSpeed(), 72);
}

TEST_F(PlayerTest, CopiesEquippedAtLoginFollowTheInventory) {
  Local().AddItem(kBow, 1);
  Local().MakeEquipNew({GameItem::MakeCompetitorNew(kArrows, 0), GameItem::MakeCompetitorNew(kBow, 1)});
  Local().ReduceDurability();
  EXPECT_THAT(TakeCalls(), ElementsAre("buy 2 x0 later")) << "the arrows are not owned";
  Local().CalcEquipGameItemEffects();
  EXPECT_EQ(Local().ArrowSpeed(), 72);
}

TEST_F(PlayerTest, BalancesAreGroupedAndCapped) {
  Local().SetChip(12'345);
  Local().SetCash(1'001);
  Local().SetDisplayChip(2'000);
  Local().Stamina = 100;
  EXPECT_THAT(TakeCalls(), ElementsAre("profile", "profile"));
  EXPECT_EQ(Local().GetDisplayChip(), "10,345");
  EXPECT_EQ(Local().GetDisplayCash(), "1,001");

  SetConfig({{"MaximumChip", "0"}, {"MaximumCash", "1000"}, {"MaximumStamina", "99"}});
  // A maximum of 0 does not cap at 0: 12,345 - 2,000 is shown in full, and a built-in limit of
  // sixteen nines applies instead.
  EXPECT_EQ(Local().GetDisplayChip(), "10,345");
  Local().SetChip(20'000'000'000'000'000);
  EXPECT_EQ(Local().GetDisplayChip(), "9,999,999,999,999,999+");
  EXPECT_EQ(Local().GetDisplayCash(), "1,000+");
  EXPECT_EQ(Local().GetDisplayStamina(), "99+");
}

TEST_F(PlayerTest, ADueTicketIsAskedForOnceAndNotTooOften) {
  SetConfig({{"UpdateRequestTime", "30s"}, {"Stamina_Cycle_Time", "40s"}, {"Stamina_Max", "5"}});
  Local().StaminaTime = Clock::UtcNow();
  std::vector<int> askedAt;
  for (int second = 0; second < 120; ++second, Clock::Advance(TimeSpan(0, 0, 1))) {
    if (Local().NeedStaminaUpdate()) askedAt.push_back(second);
  }
  // Checks come 30 seconds apart. At 30 the 40-second cycle is not over, at 60 it is, and at 90
  // the ticket has already been asked for.
  EXPECT_THAT(askedAt, ElementsAre(60));
}

TEST_F(PlayerTest, EachHitScoresOnceWhicheverPathBooksIt) {
  Player& player = Local();
  player.AddShotData(3, {{1, 10}, {2, 4}}, 70, false);
  player.AddShotData(5, {{1, 9}}, 80, false);
  player.AddShotData(6, {{1, 8}}, 90, false);
  player.AddShotData(6, {{1, 1}}, 10, false);
  EXPECT_EQ(player.LastShootoffDistance(), 90);
  EXPECT_THAT(player.GetPrevShotKey(6), ElementsAre(3, 5));

  player.GetShotInfo(3, 1)->MarkSpent();
  // Shot 5 also collects the unspent hits of earlier shots: 10 + 9, without the 4 marked spent or
  // the 8 of shot 6.
  EXPECT_EQ(player.ExecuteShotScore(5), 19);
  EXPECT_EQ(player.ExecuteShotScore(5), 0);

  const auto held = player.GetShotInfo(6, 0);
  EXPECT_FALSE(player.GetShotInfo(6, 1));
  player.ClearShotData(Player::kAllShots);
  EXPECT_FALSE(player.GetShotInfo(6, 0));
  // The pointer held here keeps the hit alive after the shots are cleared.
  EXPECT_EQ(held->point, 8);
  EXPECT_THAT(errors, ElementsAre("Same Shot Key Exist !!6", "Hit event Overed!", "Hit Packet not arrived!"));
}

TEST_F(PlayerTest, MatchStateLastsForOneMatch) {
  Player& player = Local();
  player.Level = 4;
  EXPECT_TRUE(player.UpdateShotKey(7));
  player.ClearShotData(7);
  // The key is remembered after its shot data is gone, so a repeated shot is refused.
  EXPECT_FALSE(player.UpdateShotKey(7));
  for (const auto& [set, score] : {std::pair{1, 10}, {3, 0}, {2, 7}, {1, 8}}) player.AddRecord(set, score);
  EXPECT_EQ(player.GetScore(1), 18);
  EXPECT_EQ(player.GetLastSetIndex(), 3);
  // The score of 0 is not counted, and set 1 adds up 10 + 8 = 18. The last set is the highest
  // index, not the latest record.
  EXPECT_EQ(player.GetValidTotalCount(), 3);
  EXPECT_EQ(player.GetScoreAt(4), 0);

  UserManager::Instance().ClearGameInfos();
  EXPECT_FALSE(player.IsGetShotResult());
  EXPECT_EQ(player.GetTotalCount(), 0);
  EXPECT_TRUE(player.UpdateShotKey(7));
  EXPECT_EQ(player.Level, 4);
}
