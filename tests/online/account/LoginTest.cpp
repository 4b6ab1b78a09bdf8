/*
 * Drives the sign-in, and the account writes that follow it, from the client's own managers to a
 * test server. Most tests sign in, change something on the device, then compare the local user
 * with the record on the server, or sign in again and read the state back. Where the exact answer
 * matters, a LoopbackServer stands in: its address must be set before the call under test, and its
 * "*" answer covers the paths that have none of their own. The managers are singletons, so each
 * step in a test builds on the state left by the steps before it.
 */
#include "base/Format.h"
#include "base/Settings.h"
#include "core/account/AccountManager.h"
#include "engine/scene/Engine.h"
#include "online/account/AccountDriver.h"
#include "online/account/webapi/CUserLogWriter.h"
#include "online/session/MatchNetworkFrame.h"
#include "play/phases/PhaseManager.h"

using namespace AccountWebAPI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LoginTest : public AccountDriver {
 protected:
  // ResponseData is a string that itself holds JSON, not a nested object, so the quotes of the
  // record are escaped once more on the way out: {"Chip":7} travels as "{\"Chip\":7}".
  static std::string Envelope(int code, const std::string& data) {
    return Json(Json::Object{{"ErrorCode", code}, {"ResponseData", data}}).ToString();
  }
};

TEST_F(LoginTest, ANewPlayerGetsAPurseAndThePlainEquipmentAndBindsTheDevice) {
  SignIn();
  EXPECT_EQ(Local().Chip(), AccountBook::kFirstChips);
  EXPECT_EQ(Local().SessionID, 0);
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(1, 501, 1001, 1501));
  EXPECT_EQ(AccountManager::Instance().LinkedDeviceID, "");

  // Signing in alone leaves LinkedDeviceID empty. Only this call binds the device, which is why
  // the stored DeviceID is compared after it.
  EXPECT_TRUE(Succeeds(&NetworkManager::ChangeDevice));
  EXPECT_EQ(AccountManager::Instance().LinkedDeviceID, NetworkManager::DeviceID());
  const CResponseLogin stored = server.Account();
  EXPECT_EQ(stored.PID, AccountManager::Instance().PID());
  EXPECT_EQ(stored.DeviceID, NetworkManager::DeviceID());
  EXPECT_EQ(stored.EquipArrow, 501);
}

TEST_F(LoginTest, EverythingIsThereAgainAfterBothProgramsRestart) {
  SignIn();
  ASSERT_TRUE(Succeeds(&NetworkManager::ChangeDevice));
  for (const int product : {kBow, kArrows, kWindBreak, kWindBreak}) Frame().RequestPurchaseItem(product);
  Frame().RequestEquipItemChange(Local().GetEquipGameItemIds());
  MatchNetworkFrame::Instance().RequestUseItem(kWindBreak);
  // Each shot takes one from the bow and one from the arrows. The repair between the two rounds
  // refills the bow only, so the counts end at 20 - 1 = 19 and 30 - 4 - 1 = 25.
  Shoot(4);
  Repair(kBow);
  Shoot(1);
  JSONSaga saga = GlobalData::Instance().GetSagaDataInLocal().value();
  // Two of the three grades are above zero, and the login after the restart has to report 2 as
  // max_server_stage.
  saga.SetGrades({3, 1, 0});
  GlobalData::Instance().SaveSagaDataInLocal(saga);
  WatchAd(1);
  WatchAd(2);
  // Taken before the restart, since the second login must bring back this very moment.
  const DateTime nextAd = GlobalData::Instance().LastAdTime();
  EXPECT_TRUE(Succeeds(&NetworkManager::ChangeTutorialStep, 5));
  EXPECT_TRUE(Succeeds(&NetworkManager::TrySendSurveyReward, true));

  SignInAgain();
  // The bow costs 300 chips, the other purchases 100 together, and repairing the wear of four
  // shots 20; the two ads pay 100 each. In cash, 4 is spent and each ad returns 1.
  EXPECT_EQ(Local().Chip(), AccountBook::kFirstChips - 300 - 100 - 20 + 200);
  EXPECT_EQ(Local().Cash(), AccountBook::kFirstCash - 4 + 2);
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(kBow, kArrows, 1001, 1501));
  EXPECT_EQ(Local().GetCount(kBow), 19);
  EXPECT_EQ(Local().GetCount(kArrows), 25);
  EXPECT_EQ(Local().GetCount(kWindBreak), 1);
  EXPECT_EQ(GlobalData::Instance().max_server_stage, 2);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 2);
  EXPECT_EQ(GlobalData::Instance().LastAdTime(), nextAd);
  EXPECT_EQ(AccountManager::Instance().CurrentTutorialStep, 5);
  EXPECT_TRUE(GlobalData::Instance().IsSurvey);
}

TEST_F(LoginTest, AServerFaultFailsTheLoginWhateverRecordComesWithIt) {
  Start();
  LoopbackServer peer;
  Settings::Set("account_url", peer.Url());
  peer.Answer("*", "{}");
  // The codes -100 to -98 fail the login even with a good record beside them, while -97 and -96
  // let it through. Code 0 is not enough by itself: an empty record or a Chip of the wrong type
  // still fails. An answer without ErrorCode counts as a success, and a negative LastAdTime does
  // not spoil it.
  const std::pair<std::string, bool> answers[] = {
      {Envelope(-100, R"({"Chip":7})"), false}, {Envelope(-99, R"({"Chip":7})"), false},
      {Envelope(-98, R"({"Chip":7})"), false},  {Envelope(0, ""), false},
      {Envelope(0, R"({"Chip":"x"})"), false},  {Envelope(-97, R"({"Chip":7})"), true},
      {Envelope(-96, R"({"Chip":7})"), true},   {R"({"ResponseData":"{\"Chip\":7,\"LastAdTime\":-5}"})", true}};
  for (const auto& [answer, logsIn] : answers) {
    // A known value that no answer contains. A failed login must leave this 1 in place, and a
    // successful one must replace it with the 7 of the record.
    Local().SetChip(1);
    peer.Answer("/Login", answer);
    EXPECT_EQ(Succeeds(&NetworkManager::Login), logsIn) << answer;
    EXPECT_EQ(Local().Chip(), logsIn ? 7 : 1) << answer;
  }
}

// Each number of the answer at either end of its type, and every settlement on top of it.
TEST_F(LoginTest, NumbersAtTheEndsOfTheirRangeAreHeldThereAndNeverOverflow) {
  for (const char* line :
       {"beyond the numbers it can hold", "OnPurchaseItemResultError", "OnRecoverItemResult : Error"}) {
    AllowError(line);
  }
  Start();
  LoopbackServer peer;
  Settings::Set("account_url", peer.Url());
  // Every write after the login is accepted, so the settlements run to their end and do their sums
  // on the extreme values.
  peer.Answer("*", R"({"ErrorCode":0})");
  using Long = std::numeric_limits<std::int64_t>;
  using Int = std::numeric_limits<int>;
  // Zero stands beside the two extremes because it leads to refused purchases and repairs, whereas
  // the maximum tests what adding to a full purse does. With both item counts this makes six
  // logins.
  for (const std::int64_t money : {Long::max(), Long::min(), std::int64_t{0}}) {
    for (const int number : {Int::max(), Int::min()}) {
      SCOPED_TRACE(Format("{0} chips and cash, {1} of each item", money, number));
      const Json items = Json::Object{{std::to_string(kBow), number}, {std::to_string(kArrows), number}};
      const Json account = Json::Object{{"Chip", money},        {"Cash", money},         {"Items", items},
                                        {"EquipBow", kBow},     {"EquipArrow", kArrows}, {"TutorialStep", number},
                                        {"AdSeqCount", number}, {"LastAdTime", money}};
      peer.Answer("/Login", Envelope(0, account.ToString()));
      ASSERT_TRUE(Succeeds(&NetworkManager::Login));
      for (const int product : {kArrows, kBow, kChipPack, kWindBreak}) Buy(product);
      Repair(kBow);
      Network().RequestItemAutoRecover(kBow);
      Shoot(2);
      EXPECT_FALSE(Local().GetDisplayChip().empty());
      EXPECT_FALSE(IsGuarded());
    }
  }
}

TEST_F(LoginTest, WornItemsAreTheOwnedOnesSoARepairReachesThem) {
  // The bow is owned but worn out. That matters below, where it has no effect until the repair.
  server.SetItem(kBow, 0);
  SignIn();
  // Removes the plain scope from the local items only. LoadEquip is then given 0 for that slot,
  // and the server must still end up with 1001 there.
  std::erase_if(UserManager::Instance().LocalUser()->Items, [](const auto& item) { return item->TableID == 1001; });
  server.Watch();
  Network().LoadEquip(kBow, kArrows, 0, 0);
  EXPECT_THAT(server.Requests(), ElementsAre("BuyItem", "EquipItem")) << "only the arrows are written as an item";
  // The worn entry has to be the owned item itself. With a separate copy, the repair would refill
  // one and the effects would be worked out from the other, so Power would never come back.
  EXPECT_EQ(Local().GetEquipGameItemEnumerable()[0], Network().GetMyItem(kBow));
  EXPECT_TRUE(server.Account().Items.contains(kArrows)) << "worn, but it was not owned";
  EXPECT_EQ(server.Account().EquipScope, 1001);

  Local().CalcEquipGameItemEffects();
  EXPECT_FALSE(Local().ExistItemEffect(Enum_EffectType::Power));
  Repair(kBow);
  Local().CalcEquipGameItemEffects();
  EXPECT_TRUE(Local().ExistItemEffect(Enum_EffectType::Power));
}

TEST_F(LoginTest, ThePanelsThatHearOfASettlementBearItUnseenInTheLobby) {
  server.SetTutorialStep(1);
  server.SetItem(kWindBreak, 2);
  StartSignedIn();
  Stock();
  ASSERT_FALSE(PhaseManager::Instance_noneCreate()->IsCurrentPhase(CommonDefines::Phase::None));

  for (const int product : {kBow, kArrows, kHearts}) EXPECT_EQ(Buy(product), ErrCode::ErrorNone) << product;
  Frame().RequestEquipItemChange(Local().GetEquipGameItemIds());
  MatchNetworkFrame::Instance().RequestUseItem(kWindBreak);
  Shoot(2);
  EXPECT_EQ(Repair(kBow), ErrCode::ErrorNone);
  Network().SAGAStartWithVideoAd({});
  // Gives the panels time to react to the settlements before the test looks for any that opened.
  Run(1);
  for (const char* panel : {"InGameStage", "PanelSagaSelect", "PanelPopupStamina", "PanelPopupMultiRecharge"}) {
    EXPECT_FALSE(IsShown(panel)) << panel;
  }
  EXPECT_FALSE(IsGuarded());
}

TEST_F(LoginTest, TheDeviceThatLostTheAccountCanOnlyQuit) {
  SignIn();
  // The server now holds another device for this account, so the next writes from this one are
  // refused and the ban panel follows.
  server.LinkTo("tablet");
  EXPECT_FALSE(Network().UpdateChip(1));
  EXPECT_FALSE(Network().UpdateCash(1));
  WaitFor("PanelPopupBan");
  // Going back must not get past the panel, nor quit by itself; only the button does.
  PressBack();
  Run(1);
  EXPECT_FALSE(Engine::IsQuitRequested());
  Tap("PanelPopupBan/btnExit");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(LoginTest, AfterTheOfflineChoiceOnlyThreeKindsOfWriteAreTriedAndTheyFailQuietly) {
  Start();
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::Offline;
  server.Watch();
  // A deferred write made while offline. The flush further down would send it if it had been kept.
  Network().TrySendBuyItem(kBow, 3, {}, /*isDelay=*/true);
  EXPECT_TRUE(Network().UpdateChip(400));
  EXPECT_EQ(Buy(kBow), ErrCode::ErrorNone);
  EXPECT_TRUE(Succeeds(&NetworkManager::TrySendClearStage, 1));
  EXPECT_TRUE(Succeeds(&NetworkManager::TrySendEquipItem, 1, 2, 3, 4));
  EXPECT_TRUE(Network().RequestDelete());

  // These three still go to the server and report failure, unlike the calls above, which report
  // success without a request.
  EXPECT_FALSE(Succeeds(&NetworkManager::TrySendSurveyReward, true));
  EXPECT_FALSE(Succeeds(&NetworkManager::TrySendAdSeqCount, 1, DateTime::UnixEpoch()));
  EXPECT_FALSE(Succeeds(&NetworkManager::ChangeTutorialStep, 1));
  // The mode is put back before the flush, so that the missing BuyItem shows the offline write was
  // dropped and not merely held back by the mode.
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;
  Network().ProcessDelayItems();
  EXPECT_THAT(server.Requests(), ElementsAre("UpdateResearchReward", "UpdateAdSeqCount", "ChangeTutorialStep"));
}

TEST_F(LoginTest, ADeletedAccountStartsAnew) {
  SignIn();
  Buy(kBow);
  EXPECT_TRUE(Network().RequestDelete());
  // Deleting what is already deleted succeeds too, so a repeated request does no harm.
  EXPECT_TRUE(Network().RequestDelete());
  SignInAgain();
  EXPECT_EQ(Local().Chip(), AccountBook::kFirstChips);
  EXPECT_FALSE(Network().GetMyItem(kBow));
}

TEST_F(LoginTest, TheWriterSpeaksTheWireFormat) {
  LoopbackServer peer;
  CUserLogWriter::SetApiURL(peer.Url("/api"));
  // The code comes as a name rather than a number, and the unknown field beside it must not hinder
  // the reading.
  peer.Answer("*", R"({"ErrorCode":"MISMATCH_DEVICEID_ERROR","Extra":1})");
  const CUserLog head{5, "", "a\"c"};
  std::string error;

  EXPECT_EQ(CUserLogWriter::WriteLog(CBuyItem{head, 101, 3}, error)->ErrorCode, EErrorCode::MISMATCH_DEVICEID_ERROR);
  EXPECT_EQ(peer.Requests().back().path, "/api/BuyItem");
  // The fields of the request itself come first and those of the head after them. The quote in the
  // device name is escaped, and the log type is written as a number although the path uses its
  // name.
  EXPECT_EQ(peer.Requests().back().body,
            R"({"ItemID":101,"ItemCount":3,"PID":5,"GoogleID":"","DeviceID":"a\"c","UserLogType":4})");

  // The request does reach the peer, under the name of its type, but the caller gets no response
  // and finds the reason in error.
  EXPECT_FALSE(CUserLogWriter::WriteLog(Request<EUserLogType::None>{head}, error));
  EXPECT_EQ(peer.Requests().back().path, "/api/None");
  EXPECT_THAT(error, HasSubstr("Not Support UserLogType(None)"));

  // A code name that matches no enumerator makes the whole answer unusable, so no response is
  // returned.
  peer.Answer("*", R"({"ErrorCode":"NO_SUCH_CODE"})");
  EXPECT_FALSE(CUserLogWriter::WriteLog(CUpdateChip{head, 1}, error));
}

}  // namespace
