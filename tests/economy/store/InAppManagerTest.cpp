/*
 * Checks that store purchases are credited, restored and consumed, using a scripted billing
 * service in place of a store. InAppManager asks the billing service, whose answers go through
 * Engine::Post, so a test must step frames before it looks at the outcome. The service's owned
 * list is the shared evidence: a purchase leaves it when it is consumed, so an empty list means
 * the whole exchange ran through. The last test reads purchase records on their own, without an
 * engine.
 */
#include "base/Json.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/AllRows.h"
#include "economy/store/InAppManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "online/account/AccountDriver.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "shell/startup/InitScene.h"
#include "support/core/TestTables.h"
#include "support/game/ScriptedPeer.h"

namespace {

constexpr char kProduct[] = "com.ravelin.chips";
// The token contains an escaped quote and an escaped backslash, so this text survives being nested
// in a receipt's JSON only if it is escaped once more there.
constexpr char kPurchaseJson[] = R"({"purchaseToken":"secret\"token\\"})";
constexpr int kRow = 9901;

// Owns what was bought until it is consumed.
class ScriptedBilling final : public BillingService {
 public:
  void Init(const std::string&) override {
    Engine::Post([this] { billingSupported(); });
  }
  void QueryInventory(const std::vector<std::string>&) override {
    Engine::Post([this] { queryInventorySucceeded(owned, {{kProduct, "1,99 EUR"}}); });
  }
  void PurchaseProduct(const std::string& id, const std::string&) override {
    // A cancelled purchase never enters the owned list, so there is nothing to restore or consume
    // later.
    if (isCancelling) return Engine::Post([this] { purchaseFailed("No", kResponseUserCanceled); });
    // The purchase is owned before success is reported, so it stays restorable if crediting fails.
    // The posted lambda reads the end of the list when it runs, not now, so this purchase must
    // still be last by then.
    owned.push_back({id, kPurchaseJson, "secret-signature"});
    Engine::Post([this] { purchaseSucceeded(Purchase(owned.back())); });
  }
  void ConsumeProduct(const std::string& id) override {
    // Consuming goes by product, not by purchase: one call removes all entries with this id.
    std::erase_if(owned, [&](const Purchase& purchase) { return purchase.productId == id; });
    Engine::Post([this, id] { consumeSucceeded({id}); });
  }

  std::vector<Purchase> owned;
  bool isCancelling = false;
};

class InAppManagerTest : public AccountDriver {
 protected:
  static void StockTheShop() {
    TestTables::Put(TableHeader_ItemBase{.ID = kRow, .ItemType = Enum_ItemType::Chip});
    TestTables::Put(TableHeader_Store_New4{
        .ID = kRow, .ItemTableID = kRow, .IAPforIOS = 2, .IAPforGoogle = 2, .Amount = 500, .ProductID = kProduct});
  }

  void OpenShop() {
    StartEmpty();
    StockTheShop();
    AccountNetworkFrame::Instance().Init();
  }

  void BuyAtTheStore() {
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(kProduct, "", "lobby");
    Step(5);
    // The screen must be free and no purchase pending after success, cancellation and refusal
    // alike; the tests that call this cover all three.
    EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
    EXPECT_EQ(InAppManager::Instance().ActivatedProductID, "");
  }

  std::shared_ptr<ScriptedBilling> billing = std::make_shared<ScriptedBilling>();
};

TEST_F(InAppManagerTest, APurchaseIsCreditedAndConsumed) {
  server.SetPurse(100, 0);
  PlugOutside<BillingService>(billing);
  SignIn();
  Frame().Init();
  StockTheShop();

  BuyAtTheStore();
  // The purse of 100 plus the row's Amount of 500 gives 600, on the client and on the server.
  EXPECT_EQ(UserManager::LocalPlayer()->Chip(), 600);
  EXPECT_EQ(server.Account().Chip, 600);
  EXPECT_TRUE(billing->owned.empty());
  // The token and the signature both contain this word, so a count of zero shows that neither was
  // logged.
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(InAppManagerTest, StartUpRestoresWhatWasNeverConsumed) {
  // Two unconsumed purchases of one product: the restored list is expected to hold one record,
  // made from the first.
  billing->owned = {{kProduct, kPurchaseJson, "secret-first"}, {kProduct, "{}", "secret-second"}};
  PlugOutside<BillingService>(billing);
  ScriptedPeer peer;
  Launch();
  WaitFor("PanelPopupTerms");
  StockTheShop();
  peer.GoOnline();
  InitScene& startUp = *Scenes::FindComponent<InitScene>();
  startUp.SetState(InitScene::State::CheckInApps, 0);

  ASSERT_TRUE(RunUntil([&] { return peer.Count(C2GSProtocol::RestorePurchaseItem) == 1; }));
  ASSERT_EQ(InAppManager::Instance().GetPurchasedList().size(), 1u);
  const PurchasedProductInfo record = InAppManager::Instance().GetPurchasedList().front();
  EXPECT_EQ(Json::Parse(record.receipt)["PurchaseData"].AsString(), kPurchaseJson);
  EXPECT_EQ(record.GetTransactionID(), "secret-first");
  EXPECT_EQ(InAppManager::Instance().GetStoreProductFormatedPrice(kProduct), "1,99 EUR");

  // Even an answer that lists no items settles the restore: the record goes and the product is
  // consumed, which clears both owned entries at once.
  peer.Send(GS2CProtocol::RestorePurchaseItemResult, Pack_PurchaseItems{});
  EXPECT_TRUE(RunUntil([] { return InAppManager::Instance().GetPurchasedList().empty(); }));
  EXPECT_TRUE(billing->owned.empty());
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(InAppManagerTest, CancellingShowsNothing) {
  ExpectError("purchaseFailedEvent : No : -1005");
  ExpectError("OnInAppPurchase");
  billing->isCancelling = true;
  PlugOutside<BillingService>(billing);
  OpenShop();
  BuyAtTheStore();
  EXPECT_FALSE(IsShown("PanelPopupMessage"));
}

// The shop is left unstocked, so the purchase succeeds at the billing service but matches no row.
// It must not be consumed, or the buyer would lose it without being credited.
TEST_F(InAppManagerTest, AProductThatNoRowSellsStaysOwnedAndFreesTheScreen) {
  ExpectError(std::string("OnInAppPurchase : no shop row sells ") + kProduct);
  PlugOutside<BillingService>(billing);
  StartEmpty();
  AccountNetworkFrame::Instance().Init();
  PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
  InAppManager::Instance().PurchaseItem(kProduct, "", "lobby");
  Step(5);
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
  EXPECT_EQ(billing->owned.size(), 1u);
}

// No billing service is plugged in here, so the default one answers. Unlike a cancellation, its
// refusal is shown to the player.
TEST_F(InAppManagerTest, TheStandInRefusesEvenBeforeItIsStarted) {
  AllowError("Billing is unavailable");
  OpenShop();
  BuyAtTheStore();
  WaitFor("PanelPopupMessage");
}

TEST(PurchasedProductInfoTest, WhatIsMissingReadsAsEmpty) {
  // The cases are absent fields, a null id with a receipt that is an array instead of an object,
  // and a receipt object without fields.
  for (const char* text : {"{}", R"({"productID":null,"receipt":"[1]"})", R"({"receipt":"{}"})"}) {
    const PurchasedProductInfo record(text);
    EXPECT_EQ(record.productID + record.GetTransactionID(), "") << text;
    EXPECT_EQ(record.purchaseKey, 0);
  }
}

}  // namespace
