/*
 * Plays the four prize wheels from a signed-in lobby against a scripted game server and a scripted
 * store, both in the test's own process. A spin sends a request, the handlers of ScriptTheWheels
 * take a ticket if one is held and answer with the entry of prize for that wheel, and the test
 * reads the prize back from the piece or lamp where the wheel stopped. So a test calls
 * ReachTheWheels first, and sets prize or failsNextSpin before it spins. The list spins keeps the
 * answered requests, refused ones too.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/StoreRows.h"
#include "economy/deals/EventData.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/roulette/PanelPopupRoulette.h"
#include "economy/roulette/UIObjectRoulettePiece.h"
#include "economy/roulette/UIObjectRoulettePieceCash.h"
#include "economy/roulette/UIObjectRoulettePieceItem.h"
#include "economy/roulette/UIObjectRoulettePieceItemCash.h"
#include "economy/store/InAppManager.h"
#include "engine/scene/Engine.h"
#include "platform/outside/AdPlaceholder.h"
#include "platform/outside/BillingService.h"
#include "platform/outside/Outside.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

namespace {

namespace From = C2GSProtocol;
namespace To = GS2CProtocol;
using enum Enum_RouletteType;

constexpr int kFreeCentreRow = 2;  // the reward centre's free spin
constexpr int kSpinVideoRow = 1;   // the video that buys a free spin
const std::map<Enum_RouletteType, int> kTicket{
    {FreeRoulette, 6001}, {PremiumRoulette, 6002}, {LuxuryRoulette, 6003}, {CashRoulette, 6004}};

// A store that sells at once, or refuses when told to, and hands the product over when it is consumed.
class ScriptedBilling final : public BillingService {
 public:
  // Answers go through Engine::Post instead of being raised inside the call, so the caller does
  // not get its event in the middle of its own request.
  void Init(const std::string&) override {
    Engine::Post([this] { billingSupported(); });
  }
  void QueryInventory(const std::vector<std::string>&) override {
    Engine::Post([this] { queryInventorySucceeded({}, {{"ravelin.luxuryspin", "1,99 EUR"}}); });
  }
  void PurchaseProduct(const std::string& id, const std::string&) override {
    if (isCancelling) return Engine::Post([this] { purchaseFailed("No", kResponseUserCanceled); });
    Engine::Post([this, id] { purchaseSucceeded(Purchase({id, R"({"purchaseToken":"t"})", "s"})); });
  }
  void ConsumeProduct(const std::string& id) override {
    Engine::Post([this, id] { consumeSucceeded({id}); });
  }

  bool isCancelling = false;
};

// The game server's side of the wheels: it takes a ticket when one is held, and names the prize that the test picks.
class RouletteJourney : public VersusDriver {
 protected:
  void ReachTheWheels() {
    PlugOutside<BillingService>(billing);
    SignInAndReachLobby();
    GlobalData::Instance().privacy_policy = GlobalData::kConsentAccepted;
    // The account server and the player object in the game get the same sums, 5000 chips and 50
    // cash, from which the tests work out what a spin cost.
    accounts->SetPurse(5000, 50);
    Me().SetChip(5000);
    Me().SetCash(50);
    ScriptTheWheels();
    // The lobby's wheel button belongs to the lobby's own screen; the wheels open as it opens them.
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRoulette"));
    WaitFor("PanelPopupRoulette/btnExit");
    Run(0.5f);
  }

  void ScriptTheWheels() {
    ScriptedPeer& wire = server->peer;
    wire.On(From::RequestRoulette, [this](Message& body) {
      const auto kind = PacketConverter::ToPacket<Pack_RequestRoulette>(body).requestType;
      // The ticket goes before the answer is sent, so the item count is already down when the
      // result arrives. Without a ticket nothing is taken and the spin is answered all the same,
      // since free and paid spins use this request too.
      TakeTicket(kTicket.at(kind));
      Answer(kind);
    });
    wire.On(From::RequestRouletteWithVideoAd, [this](Message&) {
      // The use of the video, stamped with the present server time, is reported before the prize,
      // so the game knows of it by the time the result arrives.
      Wire().Send(To::VideoAdUpdateResult, Pack_VideoAdUpdateResult{VideoAd{kSpinVideoRow, ServerNow()}});
      Answer(FreeRoulette);
    });
    wire.On(From::RecvPeriodReward, [this](Message& body) {
      const int row = PacketConverter::ToPacket<Pack_Int32>(body).integer;
      // Sent back with the present time, the claimed row starts its wait again, and only then is
      // the claim confirmed.
      Wire().Send(To::PeriodRewardItemList, Pack_PeriodRewardItem{{PeriodRewardItem{row, ServerNow()}}});
      Wire().Send(To::PeriodRewardResult, Pack_PeriodResult{ErrCode::ErrorNone, row});
    });
  }

  static void TakeTicket(int ticket) {
    auto& items = UserManager::Instance().LocalUser()->Items;
    // Finds the first stack with this table id and takes one from it; a stack of 1 falls to 0 and
    // leaves the list, after which the iterator is no longer valid.
    const auto held = std::ranges::find(items, ticket, [](const auto& item) { return item->TableID; });
    if (held == items.end()) return;
    if (--(*held)->DurablePoint <= 0) items.erase(held);
  }

  void Answer(Enum_RouletteType kind) {
    // Noted before the refusal is looked at, so a refused spin counts in the list too.
    spins.push_back(kind);
    if (failsNextSpin) {
      // Cleared at once, so exactly one spin is refused and the next one wins again.
      failsNextSpin = false;
      return Wire().Send(To::ResultRoulette, Pack_ResultRoulette{ErrCode::Roulette_Insufficient_Roulette_Item, 0});
    }
    Wire().Send(To::ResultRoulette, Pack_ResultRoulette{ErrCode::ErrorNone, prize.at(kind)});
  }

  static DateTime ServerNow() { return GlobalData::Instance().GetServerTime(); }
  ScriptedPeer& Wire() { return server->peer; }
  static PanelPopupRoulette& Wheels() {
    return *PopupUI::Instance().GetPanel<PanelPopupRoulette>("PanelPopupRoulette");
  }

  static std::string Root(Enum_RouletteType kind) {
    switch (kind) {
      case FreeRoulette: return "PanelPopupRoulette/objRouletteFree";
      case PremiumRoulette: return "PanelPopupRoulette/objRoulettePremium";
      case LuxuryRoulette: return "PanelPopupRoulette/objRouletteLuxury";
      default: return "PanelPopupRoulette/objRouletteCash";
    }
  }

  void PickTab(int position) {
    // Positions count from 1: free, gold, luxury, cash.
    Tap(Format("PanelPopupRoulette/btnMenu4_{0}", position));
    Run(0.5f);
  }

  // Spins and waits for the wheel to stop, with the exit back.
  void SpinAndWatch(Enum_RouletteType kind, const char* button = "btnSpin") {
    const size_t before = spins.size();
    Tap(Root(kind) + "/" + button);
    Run(0.5f);
    EXPECT_FALSE(IsShown("PanelPopupRoulette/btnExit")) << "no way out while the wheel turns";
    Run(6);
    WaitFor("PanelPopupRoulette/btnExit");
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(spins.size(), before + 1) << "one spin request";
  }

  // The piece that stands at the top of the screen, below the pointer.
  int UnderThePointer(Enum_RouletteType kind) const {
    auto& board = *Shown(Root(kind) + "/objRoulette").GetComponent<UIObjectRoulettePiece>();
    for (const auto& piece : board.Pieces()) {
      // Folds the angle into the range from -18 up to 342, so that a piece just short of a full
      // turn counts as standing at the top: 359.5 + 360 + 18 = 737.5, the remainder by 360 is
      // 17.5, and less 18 that is -0.5. A plain 359.5 would not pass the comparison below. The
      // added 360 keeps slightly negative angles positive for fmod.
      const float angle = std::fmod(piece->Node().EulerAngles().z + 360 + 18, 360.0f) - 18;
      // 0 stands for an empty piece at the pointer, and -1 at the end for a wheel that stopped
      // between two pieces; neither is a prize that the tests use.
      if (std::abs(angle) < 1) return piece->Shown() ? piece->Shown()->RewardID : 0;
    }
    return -1;
  }

  int LitLamp() const {
    auto& board = *Shown(Root(CashRoulette) + "/board").GetComponent<UIObjectRoulettePieceCash>();
    for (const auto& lamp : board.Lamps()) {
      // The first glowing lamp is the answer; -1 means that none is lit.
      if (lamp->IsGlowing()) return lamp->RewardId();
    }
    return -1;
  }

  void Collect(Enum_RouletteType kind) {
    const std::string card = Root(kind) + (kind == CashRoulette ? "/objResult" : "/objInfoResult");
    Tap(card + "/btnCollect");
    Tap(card + "/btnCollect");  // a second press during the clip collects nothing more
    Run(1);
    EXPECT_FALSE(IsShown(card));
  }

  std::shared_ptr<ScriptedBilling> billing = std::make_shared<ScriptedBilling>();
  std::map<Enum_RouletteType, int> prize{
      {FreeRoulette, 204}, {PremiumRoulette, 216}, {LuxuryRoulette, 227}, {CashRoulette, 236}};
  std::vector<Enum_RouletteType> spins;
  bool failsNextSpin = false;
};

// The order of the parts matters: a ticket goes before the free spin, and the video is offered
// only after the free spin is used. Each spin ends on another prize, 206, 204 and 207, so a wheel
// that stood still would be noticed.
TEST_F(RouletteJourney, TheFreeWheelSpinsForFreeThenForATicketThenForAVideo) {
  ReachTheWheels();
  EXPECT_EQ(Wheels().CurrentKind(), FreeRoulette) << "a free spin is waiting";
  EXPECT_EQ(TextOf("PanelPopupRoulette/labelTab4Name2"), "Gold Spin");
  EXPECT_TRUE(IsShown("PanelPopupRoulette/objCategory4Btn2Hot"));
  EXPECT_TRUE(IsShown("PanelPopupRoulette/objCategory4Btn3New"));
  TakePicture("RouletteFree");

  // A ticket from the mailbox is spun before the free spin, which waits for the wheel's next showing.
  Me().AddItem(kTicket.at(FreeRoulette), 1);
  Wheels().SetView();
  prize[FreeRoulette] = 206;
  SpinAndWatch(FreeRoulette);
  EXPECT_EQ(UnderThePointer(FreeRoulette), 206);
  EXPECT_EQ(Me().GetCount(kTicket.at(FreeRoulette)), 0);
  // Still available, which shows that the ticket paid for this spin and not the free one.
  EXPECT_TRUE(PeriodRewardManager::Instance().IsAvailable(PeriodRewardType::FreeRoulette));
  Collect(FreeRoulette);
  EXPECT_FALSE(IsShown(Root(FreeRoulette) + "/objInfoDefault"));

  Wheels().SetView();
  prize[FreeRoulette] = 204;
  SpinAndWatch(FreeRoulette);
  EXPECT_EQ(UnderThePointer(FreeRoulette), prize[FreeRoulette]);
  TakePicture("RouletteFreeWon");
  Collect(FreeRoulette);
  EXPECT_FALSE(PeriodRewardManager::Instance().IsAvailable(PeriodRewardType::FreeRoulette));

  // While the free spin cools down the wheel rests, and a ticket waits for it.
  Me().AddItem(kTicket.at(FreeRoulette), 1);
  Wheels().SetView();
  Run(1);
  EXPECT_FALSE(IsShown(Root(FreeRoulette) + "/objInfoDefault"));
  EXPECT_EQ(Me().GetCount(kTicket.at(FreeRoulette)), 1);

  // Then a video buys one more.
  Run(1);
  ASSERT_TRUE(IsShown(Root(FreeRoulette) + "/objVideo"));
  prize[FreeRoulette] = 207;
  Tap(Root(FreeRoulette) + "/btnVideo");
  // The placeholder ad runs for kSeconds and the wheel turns only afterwards, so SpinAndWatch,
  // which counts its time from the tap, is not used here.
  Run(AdPlaceholder::kSeconds + 0.5f);
  Run(6);
  WaitFor("PanelPopupRoulette/btnExit");
  // One by ticket, one free and one by video; the count of video requests below shows that only
  // one of the three came that way.
  EXPECT_EQ(spins.size(), 3u);
  EXPECT_EQ(UnderThePointer(FreeRoulette), 207);
  EXPECT_EQ(Wire().Count(From::RequestRouletteWithVideoAd), 1);

  // With both spins used, the wheels turn to the gold one, as the game data says.
  Collect(FreeRoulette);
  Run(1);
  EXPECT_EQ(Wheels().CurrentKind(), PremiumRoulette);
  EXPECT_TRUE(IsShown(Root(PremiumRoulette)));
  EXPECT_TRUE(IsShown("PanelPopupRoulette/objFreeOff4")) << "the free tab counts down";
  EXPECT_EQ(TextOf("PanelPopupRoulette/labelRemainFree4"), "7h 59min");
  TakePicture("RouletteFreeCooling");

  // Pressed during its cooldown, the free tab shows no wheel.
  PickTab(1);
  EXPECT_EQ(Wheels().CurrentKind(), PremiumRoulette);
  EXPECT_FALSE(IsShown(Root(FreeRoulette)));
}

TEST_F(RouletteJourney, TheConsentAnswerPlaysTheFreeSpinVideoOrGivesTheWheelBack) {
  ReachTheWheels();
  SpinAndWatch(FreeRoulette);
  Collect(FreeRoulette);
  Run(1);
  ASSERT_TRUE(IsShown(Root(FreeRoulette) + "/objVideo"));
  GlobalData::Instance().show_policy_type = GlobalData::ShowPolicyType::Ad;

  // The player declines targeted ads, where videos then need them: no video, and the wheel and its exit come back.
  TestTables::Edit<TableHeader_CommonConfig>("ConsentTargetedVideoAdOfferWallAfterNo",
                                             [](auto& row) { row.Value1 = "0"; });
  Wheels().EnabledButton(false);  // as the video button does before it asks
  Wire().Send(To::PrivacyPolicyUpdateResult, Pack_PrivacyPolicyUpdateResult{ErrCode::ErrorNone, 1});
  WaitFor("PanelPopupMessage");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPopupRoulette/btnExit"));
  EXPECT_TRUE(IsShown(Root(FreeRoulette) + "/objVideo"));

  // The player agrees: the free spin's own video plays, and buys the spin.
  Wheels().EnabledButton(false);
  Wire().Send(To::PrivacyPolicyUpdateResult, Pack_PrivacyPolicyUpdateResult{ErrCode::ErrorNone, 2});
  Run(AdPlaceholder::kSeconds + 0.5f);
  Run(6);
  WaitFor("PanelPopupRoulette/btnExit");
  EXPECT_EQ(Wire().Count(From::RequestRouletteWithVideoAd), 1);
  EXPECT_EQ(UnderThePointer(FreeRoulette), prize[FreeRoulette]);
}

TEST_F(RouletteJourney, TheWheelsTurnAwayFromTheFreeOneOnlyAfterItsSpinIsCollected) {
  ReachTheWheels();
  // With this step at 0 the wheels turn to the gold one after the free spin alone; in the first
  // test, which leaves the row as it is, they stay on the free wheel until the video spin is used
  // too.
  TestTables::Edit<TableHeader_CommonConfig>("FreeSpinSwitchStep", [](auto& row) { row.Value1 = "0"; });
  SpinAndWatch(FreeRoulette);
  Collect(FreeRoulette);
  Run(1);
  EXPECT_EQ(Wheels().CurrentKind(), PremiumRoulette) << "the free spin is used, and the video waits on its own tab";

  // Opened again with the video spin ready, the free wheel stays for it.
  Tap("PanelPopupRoulette/btnExit");
  Run(1);
  UIPopupPanelManager::PlayPopup(&Wheels());
  WaitFor("PanelPopupRoulette/btnExit");
  // Twice the second in which the wheels turned away above, so that staying is not just a matter
  // of looking too early.
  Run(2);
  EXPECT_EQ(Wheels().CurrentKind(), FreeRoulette);
  EXPECT_TRUE(IsShown(Root(FreeRoulette) + "/objVideo"));
}

TEST_F(RouletteJourney, TheGoldWheelSpinsForChipsAndForATicketAndAlternatesItsClips) {
  ReachTheWheels();
  PickTab(2);
  ASSERT_EQ(Wheels().CurrentKind(), PremiumRoulette);
  // The price behind the sums below: 5000 - 500 = 4500 chips after the first spin, and still 4500
  // after the one paid by ticket.
  EXPECT_EQ(TextOf(Root(PremiumRoulette) + "/btnSpin/price"), "500");
  EXPECT_EQ(SpriteOf(Root(PremiumRoulette) + "/btnSpin/money"), "IconChipBig") << "the price says what it is paid in";
  TakePicture("RouletteGold");

  SpinAndWatch(PremiumRoulette);
  EXPECT_EQ(Me().Chip(), 4500) << "the spin was paid for";
  EXPECT_EQ(UnderThePointer(PremiumRoulette), 216);
  Run(1);
  TakePicture("RouletteGoldWon");
  Collect(PremiumRoulette);

  Me().AddItem(kTicket.at(PremiumRoulette), 1);
  Wheels().SetView();
  EXPECT_EQ(TextOf(Root(PremiumRoulette) + "/btnSpin/price"), "Free spin");
  EXPECT_FALSE(IsShown(Root(PremiumRoulette) + "/btnSpin/money"));
  prize[PremiumRoulette] = 213;
  SpinAndWatch(PremiumRoulette);
  EXPECT_EQ(Me().Chip(), 4500) << "a ticket costs no chips";
  EXPECT_EQ(UnderThePointer(PremiumRoulette), 213) << "the second clip also ends a whole number of pieces on";
}

TEST_F(RouletteJourney, TheLuxuryWheelSpinsForARealMoneyPurchaseAndForATicket) {
  ReachTheWheels();
  PickTab(3);
  ASSERT_EQ(Wheels().CurrentKind(), LuxuryRoulette);
  EXPECT_EQ(TextOf(Root(LuxuryRoulette) + "/btnSpin/price"), "$1.99");
  EXPECT_FALSE(IsShown(Root(LuxuryRoulette) + "/btnSpin/money")) << "the store's price speaks for itself";
  TakePicture("RouletteLuxury");
  // One tap runs through the whole purchase: the scripted store posts the sale, then the
  // consumption, and only then does the wheel ask for the spin that SpinAndWatch counts.
  SpinAndWatch(LuxuryRoulette);
  EXPECT_EQ(UnderThePointer(LuxuryRoulette), 227);
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
  TakePicture("RouletteLuxuryWon");
  Collect(LuxuryRoulette);

  Me().AddItem(kTicket.at(LuxuryRoulette), 1);
  Wheels().SetView();
  prize[LuxuryRoulette] = 224;
  SpinAndWatch(LuxuryRoulette);
  EXPECT_EQ(UnderThePointer(LuxuryRoulette), 224);
}

TEST_F(RouletteJourney, TheCashWheelSpinsForCashAndForATicketAndTheLightStopsOnThePrize) {
  ReachTheWheels();
  PickTab(4);
  ASSERT_EQ(Wheels().CurrentKind(), CashRoulette);
  EXPECT_EQ(SpriteOf(Root(CashRoulette) + "/btnSpin/money"), "IconCashBig");
  TakePicture("RouletteCash");
  SpinAndWatch(CashRoulette);
  // 50 - 5: the spin costs 5 cash, which is also why a purse of 1 is too small in the failure
  // test.
  EXPECT_EQ(Me().Cash(), 45);
  EXPECT_EQ(LitLamp(), 236);
  Run(1);
  TakePicture("RouletteCashWon");
  Collect(CashRoulette);

  Me().AddItem(kTicket.at(CashRoulette), 1);
  // An empty purse leaves the ticket as the only way to pay; if cash were tried first, the shop
  // checked below would open.
  Me().SetCash(0);
  Wheels().SetView();
  prize[CashRoulette] = 231;
  SpinAndWatch(CashRoulette);  // the ticket comes before the purse
  EXPECT_EQ(LitLamp(), 231);
  EXPECT_FALSE(IsShown("PanelShopCashIngame"));
}

// Five ways for a spin to come to nothing run in one popup, and after each of them the spin button
// must be there again. They share their state: the chips stay at 100, and the store goes on
// cancelling once told to.
TEST_F(RouletteJourney, AFailedSpinOrPaymentGivesTheButtonsBack) {
  ReachTheWheels();
  // The server refuses the spin: a box explains, and the wheel is set up again.
  PickTab(2);
  failsNextSpin = true;
  AllowError("OnResultRoulette");
  Tap(Root(PremiumRoulette) + "/btnSpin");
  WaitFor("PanelPopupMessage");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPopupRoulette/btnExit"));
  EXPECT_TRUE(IsShown(Root(PremiumRoulette) + "/btnSpin"));
  EXPECT_FALSE(IsShown("PanelPopupRoulette/tabCategory"));

  // Too few chips: the charge is refused, and the wheel is free again.
  Me().SetChip(100);
  AllowError("OnPurchaseItemResult");
  Tap(Root(PremiumRoulette) + "/btnSpin");
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopupRoulette/btnExit"));
  EXPECT_TRUE(IsShown(Root(PremiumRoulette) + "/btnSpin"));
  EXPECT_EQ(Me().Chip(), 100);

  // The store purchase is cancelled.
  PickTab(3);
  billing->isCancelling = true;
  AllowError("OnInAppPurchase");
  AllowError("purchaseFailedEvent");
  Tap(Root(LuxuryRoulette) + "/btnSpin");
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopupRoulette/btnExit"));
  EXPECT_TRUE(IsShown(Root(LuxuryRoulette) + "/btnSpin"));
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());

  // Too little cash for the cash wheel: its shop opens, and the wheel waits.
  PickTab(4);
  Me().SetCash(1);
  Tap(Root(CashRoulette) + "/btnSpin");
  WaitFor("PanelShopCashIngame");
  EXPECT_TRUE(IsShown(Root(CashRoulette) + "/btnSpin"));
  // The chip refusal, the cancelled purchase and the cash shortage all ended before a spin request
  // was sent.
  EXPECT_EQ(spins.size(), 1u) << "only the refused one";

  // The store hands nothing over: the wheel is free again.
  UIPopupPanelManager::CloseCurrLevel();
  Run(0.5f);
  PickTab(3);
  // Puts the buttons in the state of a purchase under way; the consume event is then raised
  // directly, without a sale in the store.
  Wheels().EnabledButton(false);
  InAppManager::OnConsumeCompleteEvent()("");
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelPopupRoulette/btnExit"));
  EXPECT_TRUE(IsShown(Root(LuxuryRoulette) + "/btnSpin"));
}

TEST_F(RouletteJourney, LeavingAPaidWheelOffersItsDealAndLeavingTheFreeOneOffersNothing) {
  ReachTheWheels();
  // Builds a row that differs between the two deals only in its id, its group and the place where
  // it may show, so the exit that is taken decides which one comes up.
  const auto deal = [](int id, EventData::ExposureType point) {
    TableHeader_Hotdeal_New3 row;
    row.ID = id;
    row.IsDisplay = 1;
    row.HotdealType = static_cast<int>(EventScheduleManager::EventPlayType::BuyDirectly);
    row.StoreTableID = 6001;
    row.Condition1 = row.Condition2 = row.Condition3 = -1;
    row.Probability = 1000;
    row.DayOfWeek = "-1";
    row.CheckDayorSession = 1;
    row.Order = 1;
    row.ShowLocation = static_cast<int>(point);
    row.HotdealGroupID = id;
    return row;
  };
  TestTables::Set(
      {deal(1, EventData::ExposureType::After_FreeRoulette), deal(2, EventData::ExposureType::After_CashRoulette)});
  EventScheduleManager::Instance().Initialize();

  ASSERT_EQ(Wheels().CurrentKind(), FreeRoulette);
  Tap("PanelPopupRoulette/btnExit");
  Run(1);
  EXPECT_FALSE(Wheels().IsIn());
  EXPECT_FALSE(IsShown("PanelPopupSpecialOffer")) << "the free wheel's deal is only asked for";

  UIPopupPanelManager::PlayPopup(&Wheels());
  WaitFor("PanelPopupRoulette/btnExit");
  // The offer depends on the wheel that is open at the exit, so the tab is changed before leaving;
  // this time deal 2 is the one for the place.
  PickTab(4);
  Tap("PanelPopupRoulette/btnExit");
  WaitFor("PanelPopupSpecialOffer/btnBuy");
  EXPECT_EQ(TextOf("PanelPopupSpecialOffer/btnBuy/price"), "150");
}

}  // namespace
