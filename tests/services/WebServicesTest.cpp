/*
 * Runs the analytics, push, reminder and A/B test services against a local HTTP server and
 * compares the requests they send with exact expected text. The fixture starts an empty game with
 * the push and analytics components. Tests that need the network point an endpoint setting at the
 * server, script a reply and then call the service. Replies to the analytics and push calls come
 * back in real time, so those tests step the game through Await until a log entry, flag or event
 * shows the result.
 */
#include <chrono>
#include <thread>

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/AppInfo.h"
#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/studio/StudioCiphers.h"
#include "core/tables/AllRows.h"
#include "engine/scene/Engine.h"
#include "platform/outside/NotificationService.h"
#include "platform/outside/Outside.h"
#include "services/abtest/VantisManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/push/GCMManager.h"
#include "services/push/GcmPlugin.h"
#include "services/push/PushManager.h"
#include "support/base/LoopbackServer.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

namespace Scrambler = ZelmoCommon::TS_APIEncryptor;

class WebServicesTest : public GameDriver {
 protected:
  WebServicesTest() {
    StartEmpty();
    Spawn(R"(<GCMManager component="GcmPlugin"/>)");
    Spawn("<GoogleAnalytics/>");
    Step(2);
  }

  // The server runs on real time.
  bool Await(const std::function<bool()>& isDone) {
    return RunUntil([&] {
      // Each check first gives up 5 ms of wall-clock time, so that the game's steps do not run out
      // before the server has had time to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return isDone();
    });
  }

  LoopbackServer server;
};

TEST_F(WebServicesTest, HitsReachThePixelInOrder) {
  ExpectError("Analytics argument count error!! : 1");
  Settings::Set("analytics_pixel_url", server.Url());
  Settings::Set("analytics_site", "example.com");
  server.Answer("/__utm.gif", "");
  // One argument is too few: this call logs the error expected above and sends nothing, so the
  // Saga event is request 0 and the purchase request 1.
  GoogleAnalytics::SendEvent({"alone"});
  GoogleAnalytics::SendEvent("Saga", "Stage 1", "a&b", 0);
  GoogleAnalytics::SendEventPurchase("chips", 500);
  ASSERT_TRUE(Await([&] { return CountLogged("Google Analytic Request Sent") == 2; }));

  auto event = server.Requests()[0].fields;
  // Category, action and label are joined by asterisks and the value follows in its own brackets.
  // The label's & would split the query if it were sent unescaped, so finding it whole here proves
  // the escaping.
  EXPECT_EQ(event["utme"], "5(Saga*Stage 1*a&b)(0)");
  EXPECT_EQ(event["utmt"] + event["utmp"] + event["utmdt"], "eventEmptyEmpty");
  EXPECT_EQ(event["utmcc"],
            Format("__utma={0}.{1}....0;+__utmz={0}..0.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none);", 60493049,
                   GoogleAnalytics::Hash(CommonDefines::DeviceID())));
  auto item = server.Requests()[1].fields;
  // The five fields read in a row: type item, transaction (not set), product chips, price 500 and
  // quantity 1, which is why the text ends in 5001.
  EXPECT_EQ(item["utmt"] + item["utmtid"] + item["utmipc"] + item["utmipr"] + item["utmiqt"], "item(not set)chips5001");
}

TEST_F(WebServicesTest, ThePushTokenIsRegisteredOnlyByAReadableZero) {
  ExpectError("Failed RequestPushRegister");
  Settings::Set("push_url", server.Url());
  Settings::Set("push_game_code", "ravelin");
  Settings::Set("push_secret_key", "a+b=");
  Outside<MessagingService>().tokenReceived("secret-token");

  // Three ways to be refused: a readable answer whose result is not 0, a body that does not
  // decrypt to an answer, and the same body with an HTTP error status.
  const LoopbackServer::Reply refusals[] = {{Scrambler::Encrypt(R"({"result":3})")}, {"<html>"}, {"<html>", 500}};
  for (const auto& refusal : refusals) {
    // Each round registers successfully first. Without that the flag would already be false, and
    // the wait for the refusal would pass before any answer had come.
    server.Answer("/pushReg.aspx", Scrambler::Encrypt(R"({"result":0})"));
    GCMManager::Setup("42", 9);
    ASSERT_TRUE(Await(&GCMManager::IsDeviceTokenIos));
    server.Answer("/pushReg.aspx", refusal.body, refusal.status);
    GCMManager::Setup("42", 9);
    ASSERT_TRUE(Await([] { return !GCMManager::IsDeviceTokenIos(); })) << refusal.body;
  }

  auto form = server.Requests()[0].fields;
  // An unescaped + would reach the server as a space, so the key only survives if the form is
  // encoded properly.
  EXPECT_EQ(form["secretKey"], "a+b=");
  EXPECT_EQ(Scrambler::Decrypt(form["data"]),
            R"({"gameCode":"ravelin","guid":"42","pushId":"secret-token","languageCode":"En","GMT":9,"Version":")" +
                std::string(VersionValues::BuildVersion) + "\"}");
  // The push token contains this word, so a log line that printed the token would be counted.
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(WebServicesTest, PushesCanBeSwitched) {
  Settings::Set("studio_push_url", server.Url());
  // The service answers with the text "True", not a JSON boolean.
  server.Answer("/PushOnOff.aspx", R"({"Result":"True"})");
  bool isSwitched = false;
  GCMManager::PushOnOffCompleteEvent() += [&](bool success) { isSwitched = success; };
  GCMManager::PushOnOff("42", 1);
  ASSERT_TRUE(Await([&] { return isSwitched; }));
  EXPECT_EQ(server.Requests()[0].fields.at("MSG"), R"({"AppID":"6","GUID":"42","PushOnOff":1})");
}

TEST_F(WebServicesTest, RemindersExistOnlyInTheBackground) {
  Spawn("<PushManager/>");
  Step();
  TestTables::Put(TableHeader_ProgressiveVideoAds{.ID = 1, .RewardID = 900});
  TestTables::Put(TableHeader_Reward{.ID = 900, .Cash = 1500});
  // Held by reference, so that each later look sees what is scheduled at that moment.
  const auto& scheduled = Outside<NotificationService>().scheduled;
  // Pausing schedules the reminders and resuming must clear them again. The text is copied out in
  // between, because the entry is gone after the resume. If notification 1001 is absent, at()
  // throws and the test fails.
  const auto secondText = [&] {
    Engine::SetPaused(true);
    const std::string text = scheduled.at(1001).text;
    Engine::SetPaused(false);
    EXPECT_TRUE(scheduled.empty());
    return text;
  };

  EXPECT_EQ(secondText(), "FREE 1500 COINS READY FOR YOU!");
  GlobalData::Instance().SetLastAdTime(Clock::UtcNow().AddMinutes(5));
  EXPECT_EQ(secondText(), "FREE 1,500 COINS READY FOR YOU!");
  // Once the sequence has reached the maximum item count, the text offers 1,000 and no longer the
  // 1500 from reward row 900.
  GlobalData::Instance().SetProgressiveVideoADInfo({.SequenceID = GlobalData::Instance().RewardCenterItemMaxCount});
  EXPECT_EQ(secondText(), "FREE 1,000 COINS READY FOR YOU!");
}

TEST_F(WebServicesTest, TheServicesGroupsOverrideTheDefaults) {
  ExpectError("Vantis : Same Key hearts");
  TestTables::Set({TableHeader_ABTest_DefaultDefine{1, "ads", 7}, {2, "lock", 1}, {3, "", 4}, {5, "hearts", 1}});
  TestTables::Set({TableHeader_ABTest_GroupDefine{1, "hearts", "B", 3}});
  Settings::Set("ab_test_url", server.Url());
  Settings::Set("ab_test_api_key", "key");
  UserManager::LocalPlayer()->SessionID = 42;
  // Hearts appears twice: the first entry, group B, counts, and the second only causes the
  // expected error. The group named for ads has no row in the group table.
  server.Answer("/11", R"({"trials":[{"trial-name":"hearts","group-name":"B"},{"trial-name":"hearts"},
                                     {"trial-name":"ads","group-name":"unlisted"}]})");

  VantisManager& tests = VantisManager::Instance();
  tests.InitVantisData();
  // Nothing is awaited here, so the request and its answer must be complete by the time
  // InitVantisData returns.
  EXPECT_EQ(server.Requests().at(0).target, "/11?userid=42");
  EXPECT_EQ(server.Requests().at(0).headers.at("apikey"), "key");
  // Hearts takes 3 from its row for group B. Ads drops from its default 7 to 0 because its group
  // is unknown, lock keeps its default 1 as the answer does not mention it, and the row with an
  // empty name is left out.
  EXPECT_EQ(tests.GetResultData(), (std::map<std::string, int>{{"ads", 0}, {"hearts", 3}, {"lock", 1}}));
  tests.Clear();
  EXPECT_EQ(tests.GetChallengeHeartTestGroup(), 1);
}

TEST_F(WebServicesTest, AsShippedEveryEndpointIsOffAndQuiet) {
  // With a token at hand, Setup cannot be quiet merely because it has nothing to register.
  Outside<MessagingService>().tokenReceived("token");
  GCMManager::Setup("42", 0);
  GCMManager::PushOnOff("42", 1);
  GoogleAnalytics::SendEvent("User", "Start");
  VantisManager::Instance().InitVantisData();
  Step(5);
  EXPECT_EQ(CountLogged("Google Analytic Request") + CountLogged("WWW failure"), 0);
  for (const char* endpoint : {"push_url", "studio_push_url", "analytics_pixel_url", "ab_test_url"}) {
    EXPECT_EQ(Settings::Get(endpoint), "");
  }
}

}  // namespace
