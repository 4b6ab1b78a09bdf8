/*
 * Tries every server fault at every write of every account settlement and checks what the player
 * has lost. Each attempt rewinds the device and the server to the same purse, makes one write
 * fail, runs the operation and judges the outcome by the kind of fault. The write to fail is
 * picked by its position, so the listed writes must stand in the order in which they are sent; a
 * last run without a fault compares the list with the server's log.
 */
#include "online/account/AccountDriver.h"

namespace {

// Every fault, at every write of every settlement.
class AccountFaultTest : public AccountDriver, public testing::WithParamInterface<TestAccountServer::Fault> {
 protected:
  using Stored = AccountWebAPI::CResponseLogin;
  struct Settlement {
    std::string name;
    std::vector<std::string> writes;
    // Runs the operation and tells whether it succeeded, so it is called once after each Rewind.
    std::function<bool()> succeeds;
    // Whether what the player pays for has arrived, on the server or, if it stays on the device, there.
    std::function<bool(const Stored&)> delivered = [](const Stored&) { return true; };
  };

  std::vector<Settlement> Settlements() {
    const auto buy = [](int product) { return [product] { return Buy(product) == ErrCode::ErrorNone; }; };
    const auto equip = [] {
      Frame().RequestEquipItemChange({kBow});
      return !Local().EquipIdList.empty();
    };
    // Reports no result of its own, so success is read from the device: the bow has to go from 10
    // back to 20 shots.
    const auto repairAutomatically = [] {
      Network().RequestItemAutoRecover(kBow);
      return Local().GetCount(kBow) == 20;
    };
    const auto watchAd = [this] {
      WatchAd(1);
      return GlobalData::Instance().SequenceID() == 1;
    };
    const auto owns = [](int item) { return [item](const Stored& stored) { return stored.Items.contains(item); }; };
    // The expected sums start from the purse of 1000 chips and 10 cash that Rewind sets. The chip
    // pack brings 1000 + 500 = 1500 chips, and the ad makes it 1100 chips and 11 cash.
    return {
        {"buy for chips", {"BuyItem", "UpdateChip"}, buy(kArrows), owns(kArrows)},
        {"buy for cash", {"BuyItem", "UpdateCash"}, buy(kWindBreak), owns(kWindBreak)},
        {"buy for both", {"BuyItem", "UpdateChip", "UpdateCash"}, buy(kScope), owns(kScope)},
        {"buy chips", {"UpdateChip", "UpdateCash"}, buy(kChipPack), [](const Stored& s) { return s.Chip == 1500; }},
        {"repair",
         {"BuyItem", "UpdateChip"},
         [] { return Repair(kBow) == ErrCode::ErrorNone; },
         [](const Stored& stored) { return stored.Items.at(kBow) == 20; }},
        {"repair automatically",
         {"UpdateChip"},
         repairAutomatically,
         [](const Stored&) { return Local().GetCount(kBow) == 20; }},
        {"equip", {"EquipItem"}, equip},
        {"watch an ad",
         {"UpdateChip", "UpdateCash", "UpdateAdSeqCount"},
         watchAd,
         [](const Stored& stored) { return stored.Chip == 1100 && stored.Cash == 11; }},
        {"clear a stage", {"ClearStage"}, [] { return Succeeds(&NetworkManager::TrySendClearStage, 3); }},
        {"learn", {"ChangeTutorialStep"}, [] { return Succeeds(&NetworkManager::ChangeTutorialStep, 3); }},
        {"survey", {"UpdateResearchReward"}, [] { return Succeeds(&NetworkManager::TrySendSurveyReward, true); }},
        {"change device", {"ChangeDevice"}, [] { return Succeeds(&NetworkManager::ChangeDevice); }},
    };
  }

  // Before each attempt the device and the server agree on this.
  void Rewind() {
    // The server's log has to cover one attempt alone, because it is compared with the writes of a
    // single settlement.
    server.Watch();
    server.SetPurse(1000, 10);
    // The bow is half worn, 10 of 20 shots, so that both kinds of repair have something to do.
    server.SetItem(kBow, 10);
    Local().SetChip(1000);
    Local().SetCash(10);
    UserManager::Instance().LocalUser()->Items = {GameItem::MakeCompetitorNew(kBow, 10)};
    Local().EquipIdList.clear();
    // Puts the ad ladder back to its start, so that step 1 is due again in each attempt.
    Network().UpdateAdInfo(0, 0);
  }

  void ExpectNothingLost() {
    const auto stored = server.Account();
    EXPECT_EQ(std::pair(stored.Chip, stored.Cash), std::pair(1000L, 10L)) << "on the server";
    EXPECT_EQ(std::pair(Local().Chip(), Local().Cash()), std::pair(1000L, 10L)) << "on the device";
    // At least 10 rather than exactly 10: a repair records the item before the price, so when the
    // price is refused the server may already hold 20.
    EXPECT_GE(stored.Items.at(kBow), 10);
    EXPECT_EQ(UserManager::Instance().LocalUser()->Items.size(), 1u);
    EXPECT_EQ(Local().GetCount(kBow), 10);
    EXPECT_FALSE(IsGuarded());
  }

  // A write that got no answer may have been carried out, so what came before it stands, and anything that the
  // server holds as paid has been delivered. The device counts a price without an answer as paid once the goods are
  // recorded, so that the next balance written settles it.
  void ExpectNothingPaidForNothing(const Settlement& settlement) {
    const Stored stored = server.Account();
    // A balance below the starting purse or an ad step that moved on counts as paid. If neither is
    // the case, there is nothing that must have been delivered.
    const bool isPaid = stored.Chip < 1000 || stored.Cash < 10 || stored.AdSeqCount > 0;
    EXPECT_TRUE(!isPaid || settlement.delivered(stored)) << stored.Chip << " chips, " << stored.Cash << " cash";
    EXPECT_FALSE(IsGuarded());
  }

  // Depends on the order of the enum: INVALID and the values after it count as refusals. A new
  // fault has to be placed on the side where it belongs.
  static bool IsRefusal(Fault fault) { return fault >= Fault::INVALID; }
};

TEST_P(AccountFaultTest, CostsNothingIsReportedAndLeavesInputFree) {
  for (const char* line : {"OnPurchaseItemResultError", "OnRecoverItemResult : Error", "OnEquipResult : Error"}) {
    // These errors come from the purchase, the repair and the equipping. A slow answer is still a
    // success, so it reports none of them.
    if (GetParam() != Fault::SlowAnswer) ExpectError(line);
  }
  SignIn();
  for (const Settlement& settlement : Settlements()) {
    for (size_t write = 0; write < settlement.writes.size(); ++write) {
      SCOPED_TRACE(settlement.name + ", at " + settlement.writes[write]);
      Rewind();
      // Positions count from 0, in the order of the settlement's writes.
      server.Fail(write, GetParam());
      if (GetParam() == Fault::SlowAnswer) {
        EXPECT_TRUE(settlement.succeeds());
      } else if (IsRefusal(GetParam())) {
        EXPECT_FALSE(settlement.succeeds());
        ExpectNothingLost();
      } else {
        // The result is ignored on purpose: without an answer the operation may report either
        // outcome, and only the balances and the goods are judged.
        settlement.succeeds();
        ExpectNothingPaidForNothing(settlement);
      }
    }
    SCOPED_TRACE(settlement.name + ", without a fault");
    Rewind();
    EXPECT_TRUE(settlement.succeeds());
    // Keeps the table honest: an extra, absent or reordered write would otherwise let the loop
    // above fail the wrong one.
    EXPECT_EQ(server.Requests(), settlement.writes);
  }

  server.Fail(0, GetParam());
  // Deletion is reported as done for a slow answer and also for a database error; with the other
  // faults it returns false.
  EXPECT_EQ(Network().RequestDelete(), GetParam() == Fault::DATABASE_ERROR || GetParam() == Fault::SlowAnswer);
  Run(1);
  EXPECT_EQ(IsShown("PanelPopupBan"), GetParam() == Fault::MISMATCH_DEVICEID_ERROR);
}

using enum TestAccountServer::Fault;
// The values are taken from the enum itself, so a new fault is tested without a change here. Its
// text becomes part of the test's name and must therefore be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, AccountFaultTest, testing::ValuesIn(EnumValues<TestAccountServer::Fault>()),
                         [](const auto& fault) { return ToText(fault.param); });

}  // namespace
