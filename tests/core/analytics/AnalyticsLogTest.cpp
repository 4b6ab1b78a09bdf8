/*
 * Sends events through the log manager to a loopback HTTP server, then checks the JSON that
 * arrives and the lines left in the cache file on disk. The fixture routes both the log setting
 * and the writer to that server, so a test steers success, failure or silence by changing the
 * server's answer. Records that cannot be delivered land in the cache file, and TrySendCachedLog
 * takes them up again. Engine::Shutdown ends the sending, so tests call it before they count what
 * is left on disk.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/account/AccountManager.h"
#include "core/analytics/CUserLogWriter.h"
#include "core/analytics/LogManager.h"
#include "core/analytics/UserLogManager.h"
#include "core/ports/AttributionPort.h"
#include "engine/scene/Engine.h"
#include "support/base/LoopbackServer.h"
#include "support/base/TemporaryHome.h"
#include "support/core/TestTables.h"

namespace {

using LogManager::SendLog;
using testing::ElementsAre;
using enum LogManager::eEventType;

class AnalyticsLogTest : public testing::Test {
 protected:
  // An empty JSON object counts as success to the writer, so by default a sent record is done with
  // and nothing is cached.
  AnalyticsLogTest() {
    server.Answer("*", "{}");
    Start();
  }
  // The shutdown runs before the members are destroyed, while the server can still answer and the
  // temporary home still exists.
  ~AnalyticsLogTest() override { Engine::Shutdown(); }

  // A test that shuts the engine down and carries on calls this again, because both addresses have
  // to be in place before the next send.
  void Start() {
    Settings::Set("log_api_url", server.Url());
    UserLog::WebAPI::CUserLogWriter::SetApiURL(server.Url());
  }

  // These members of the requests that have them, joined by spaces, once `count` requests have come.
  std::vector<std::string> Received(size_t count, std::vector<std::string> members) {
    // The count covers all requests, including those that the filter below drops for lacking the
    // first member.
    EXPECT_TRUE(server.WaitForRequests(count));
    std::vector<std::string> received;
    for (const auto& request : server.Requests()) {
      const Json body = Json::Parse(request.body);
      if (!body.Contains(members.front())) continue;
      std::vector<std::string> values;
      for (const std::string& member : members) values.push_back(body[member].AsString());
      received.push_back(Text::Join(values, " "));
    }
    return received;
  }

  // Splits at white space, so a cached record must be a single word. A missing file counts as zero
  // lines.
  static size_t CachedLines() { return Text::Words(Files::TryRead(UserLogManager::LogFilePath()).value_or("")).size(); }

  TemporaryHome home;
  LoopbackServer server;
};

// The first round yields seven requests from eight calls, because Tutorial with the text
// "Tutorial_Text_1" and the event Tutorial_Text_1 share one name. The second round adds just the
// two events of type 2, which makes nine. The attribution hook is not held back in this way and
// runs in both rounds.
TEST_F(AnalyticsLogTest, NamesEventsAndSendsMostOnlyOnce) {
  int milestones = 0;
  PerRun<AttributionPort>().Stage_1_Completed = [&] { ++milestones; };
  for (int round = 0; round < 2; ++round) {
    SendLog(Stage_n_Select, 3);
    SendLog(Stage_n_Complete_total, 1);
    SendLog(Select_Challenge, "Select Challenge");
    SendLog(Tutorial, "Tutorial_Text_1");
    SendLog(Tutorial_Text_1);
    // The second round passes 3 instead of 2 and still sends nothing, so a new material does not
    // make the event new.
    SendLog(Purchase_bow, 2 + round);
    SendLog(Login_selection, "ignored");
    SendLog(ad_click, 2);
  }

  EXPECT_THAT(Received(9, {"EventName", "MaterialID", "EventType"}),
              ElementsAre("Stage_3_Select 3 1", "Stage_1_Complete_total 1 2", "Select Challenge Desktop 1",
                          "Tutorial_Text_1 -1 1", "Purchase_bow 2 1", "Login_selection -1 1", "ad_click -1 2",
                          "Stage_1_Complete_total 1 2", "ad_click -1 2"));
  EXPECT_EQ(milestones, 2);
}

TEST_F(AnalyticsLogTest, CountsTheFirstTenMinutesAcrossRunsAndPauses) {
  TestTables::LoadShipped();
  Clock::SetVirtual(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  // 477 seconds are carried over from an earlier run. Three more reach 480, which is minute 8.
  Preferences::SetInt("NRURetentionCheckTime", 477);
  LogManager::Login();

  Clock::Advance(TimeSpan(0, 0, 3));
  Engine::Step();
  EXPECT_EQ(Preferences::GetInt("NRURetentionCheckTime"), 480);

  // The hour arrives as one gap, and the clock then stands still for thirty frames. Minutes 9 and
  // 10 are still reported separately, and the count stops at 600.
  Clock::Advance(TimeSpan(1, 0, 0));
  for (int frame = 0; frame < 30; ++frame) Engine::Step();
  EXPECT_EQ(Preferences::GetInt("NRURetentionCheckTime"), 600);
  // Four requests come in all: three with a minute and one with the language.
  EXPECT_THAT(Received(4, {"PlayMinute"}), ElementsAre("8", "9", "10"));
  EXPECT_THAT(Received(4, {"Language"}), ElementsAre("English"));
}

TEST_F(AnalyticsLogTest, QuittingAbandonsASilentServerAndLosesNothing) {
  server.NeverAnswer("*");
  for (const int stage : {1, 2, 3}) SendLog(Stage_n_Select, stage);
  // The first request must be under way before the shutdown, so that the test covers a record in
  // flight as well as those waiting behind it.
  ASSERT_TRUE(server.WaitForRequests(1));
  Engine::Shutdown();
  EXPECT_EQ(CachedLines(), 3u);

  Start();
  server.Answer("*", "{}");
  // The records were cached with player 0. The resent ones carry 77, so the id is filled in when
  // the cache is sent.
  AccountManager::Instance().SetPID(77);
  UserLogManager::Instance().TrySendCachedLog();
  EXPECT_THAT(Received(4, {"EventName", "PID"}),
              ElementsAre("Stage_1_Select 0", "Stage_1_Select 77", "Stage_2_Select 77", "Stage_3_Select 77"));
  EXPECT_FALSE(exists(UserLogManager::LogFilePath()));
}

TEST_F(AnalyticsLogTest, WhatFailsAgainOrIsDamagedStaysCached) {
  server.Answer("*", "", 503);
  LogManager::Login();
  UserLogManager::Instance().TrySendCachedLog();
  // One request is the login and the other its retry. The retry fails too and must leave one line,
  // neither none nor two.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(CachedLines(), 1u);

  server.Answer("*", "{}");
  // The broken line holds back the intact one as well, so two lines remain although the server now
  // accepts everything.
  Files::Append(UserLogManager::LogFilePath(), "eyJLaW5k\n");
  UserLogManager::Instance().TrySendCachedLog();
  EXPECT_EQ(CachedLines(), 2u);
}

// With an empty address the records are dropped and not cached, otherwise the file would grow with
// no server to empty it.
TEST_F(AnalyticsLogTest, AnEndpointThatIsOffPilesNothingUp) {
  Settings::Set("log_api_url", "");
  LogManager::Login();
  SendLog(ad_click);
  Engine::Shutdown();
  EXPECT_EQ(CachedLines(), 0u);
}

// Meant for the thread sanitizer: both threads write, fail and cache while the address is being set.
TEST_F(AnalyticsLogTest, BothThreadsMayCacheAtOnce) {
  server.Answer("*", "", 503);
  for (int i = 0; i < 20; ++i) {
    SendLog(ad_click);
    LogManager::Login();
    // Runs at 5 and 15. Each resend fails, and may neither lose lines nor write them twice while
    // new ones are being added.
    if (i % 10 == 5) UserLogManager::Instance().TrySendCachedLog();
  }
  // After the shutdown the file holds the final state: twenty rounds of two records each.
  Engine::Shutdown();
  EXPECT_EQ(CachedLines(), 40u);
}

}  // namespace
