/*
 * Exercises WWWManager's request queue and saga record traffic, and the address rules of UrlData.
 * Queue tests go through Fetch, which writes each outcome into one list, so that order and number
 * are compared together. Saga tests put scrambled JSON on a loopback server, run the download as a
 * sequence and look at the record left in GlobalData. The UrlData tests only set hosts and compare
 * the addresses built from them.
 */
#include "shell/startup/WWWManager.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/JsonMapping.h"
#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/studio/StudioCiphers.h"
#include "engine/archives/Resources.h"
#include "shell/startup/UrlData.h"
#include "support/base/LoopbackServer.h"
#include "support/game/ArchiveDriver.h"

using testing::ElementsAre;
using testing::StartsWith;
namespace Scrambler = ZelmoCommon::TS_APIEncryptor;

namespace {

class WWWManagerTest : public ArchiveDriver {
 protected:
  static WWWManager& Web() { return WWWManager::Instance(); }

  // Notes the body or "failed", and gives up after `tries` failures.
  void Fetch(const std::string& url, int tries = 1) {
    // The lambda is mutable because its own `tries` counts down over repeated calls. With 2, the
    // first failure leaves 1 and the request stays queued; the second reaches 0 and Clear ends the
    // retries.
    Web().LoadWWWAsync(url, [this, tries](const WWWManager::WWWObject& answer) mutable {
      heard.push_back(WWWManager::IsSuccess(answer) ? answer.Body() : "failed");
      if (!WWWManager::IsSuccess(answer) && --tries == 0) Web().Clear(answer.path);
    });
  }

  LoopbackServer server;
  std::vector<std::string> heard;
};

TEST_F(WWWManagerTest, AFailedRequestIsRetriedBehindTheOthersUntilItIsCleared) {
  server.Answer("/a", "A");
  server.Answer("/b", "B");
  Fetch(server.Url("/missing"), 2);
  Fetch(server.Url("/a"));
  Fetch(server.Url("/b"));
  ASSERT_TRUE(Await([&] { return heard.size() == 4; }));
  // The missing page fails first, goes to the back of the queue and fails again after A and B were
  // served.
  EXPECT_THAT(heard, ElementsAre("failed", "A", "B", "failed"));
  EXPECT_FALSE(Web().IsExist(server.Url("/missing")));
}

TEST_F(WWWManagerTest, ASilentServerTimesOut) {
  server.NeverAnswer("/slow");
  ExpectError("Time Out >>>");
  Fetch(server.Url("/slow"));
  // Stops one short of the limit, where nothing may be heard yet; the two that follow go one past
  // it.
  Run(WWWManager::TIMEOUT_TIME - 1);
  EXPECT_TRUE(heard.empty());
  Run(2);
  EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(WWWManagerTest, NoLocalFileIsReadUnaskedAndNoOrphanIsRetried) {
  // The file does exist, so "failed" means that the read was refused and not that nothing was
  // there.
  Files::Write(m_home.Path() / "secret", "secret");
  Fetch("file://" + (m_home.Path() / "secret").string());

  SceneObject& owner = SceneObject::Create("owner");
  // This callback never calls Clear, and its owner is gone before an answer can arrive, so the
  // manager has to drop the request by itself.
  Web().LoadWWWAsync("off", {&owner, [](const WWWManager::WWWObject&) {}});
  owner.DestroyNow();

  ASSERT_TRUE(Await([&] { return !Web().IsExist("off"); }));
  EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(WWWManagerTest, ClearAllSilencesWhatIsUnderWay) {
  Fetch("off");
  Web().ClearAll();
  // Issued after ClearAll, so the single "failed" is its own: the first request stays silent and
  // the queue still works.
  Fetch("also off");
  Step(5);
  EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(WWWManagerTest, TheSagaRecordIsUploadedScrambledAndOnlyWithASession) {
  Settings::Set("saga_url", server.Url());
  // Player 0 stands for no session. If this call were sent, it would be the first request and the
  // check for pid=42 would fail.
  Web().RequestUpdateSaga(0, {.sagadata = "1"});
  Web().RequestUpdateSaga(42, {.sagadata = "3,2"});
  ASSERT_TRUE(server.WaitForRequests(1));

  const LoopbackServer::Request request = server.Requests().front();
  EXPECT_THAT(request.target, StartsWith("/sagaInsert.aspx?pid=42&data="));
  const std::string body = request.target.substr(request.target.find("data=") + 5);
  const auto sent = FromJson<JSONSaga>(Json::Parse(Scrambler::Decrypt(body)));
  // The caller filled in only sagadata; the player id and the version are added on the way out.
  EXPECT_EQ(sent.pid, 42);
  EXPECT_EQ(sent.sagadata, "3,2");
  EXPECT_EQ(sent.version, "1.3.246_aos");
}

TEST_F(WWWManagerTest, TheServersSagaRecordWinsUnlessItIsAnOlderOneOfTheSamePlayer) {
  struct Case {
    int64_t pid, time;
    std::string kept;
  };
  Settings::Set("saga_url", server.Url());
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::Offline;
  // The local record is player 42 at time 5. Time 1 for the same player is older, so "1" stays;
  // INT64_MAX is newer, so "3" wins; player 43 wins even with time 1.
  for (const auto& [pid, time, kept] : {Case{42, 1, "1"}, {42, INT64_MAX, "3"}, {43, 1, "3"}}) {
    // Saved anew in each pass, because a winning answer replaces the local record.
    GlobalData::Instance().SaveSagaDataInLocal({.pid = 42, .sagadata = "1", .time = 5});
    // The record travels as JSON text inside the JSON answer, so it is serialised twice before the
    // whole is scrambled.
    const JSONSagaServer answer{0, ToJson(JSONSaga{.pid = pid, .sagadata = "3", .time = time}).ToString()};
    server.Answer("/sagaCheck.aspx", Scrambler::Encrypt(ToJson(answer).ToString()));

    bool isDone = false;
    Web().StartSequence(Web().DownloadSaga(42, [&] { isDone = true; }));
    ASSERT_TRUE(Await([&] { return isDone; }));
    EXPECT_EQ(GlobalData::Instance().GetSagaDataInLocal()->sagadata, kept);
  }
}

TEST_F(WWWManagerTest, ADamagedSagaAnswerKeepsTheLocalRecordAndStillEndsTheDownload) {
  Settings::Set("saga_url", server.Url());
  const std::string brokenRecord = ToJson(JSONSagaServer{0, "{\"pid\": 42, \"sagada"}).ToString();
  // Damage at three depths: text that was never scrambled, an outer answer cut short, and a whole
  // answer around a cut record.
  for (const std::string& body : {std::string("not scrambled at all"), Scrambler::Encrypt("{\"resultCode\": 0,"),
                                  Scrambler::Encrypt(brokenRecord)}) {
    SCOPED_TRACE(body);
    GlobalData::Instance().SaveSagaDataInLocal({.pid = 42, .sagadata = "3,1", .time = 5});
    // Reset in each pass, so that the flag seen afterwards was set by this download.
    GlobalData::Instance().sagadata_download_complete = false;
    server.Answer("/sagaCheck.aspx", body);
    ExpectError("the saga answer could not be read");

    bool isDone = false;
    Web().StartSequence(Web().DownloadSaga(42, [&] { isDone = true; }));
    ASSERT_TRUE(Await([&] { return isDone; }));
    EXPECT_TRUE(GlobalData::Instance().sagadata_download_complete);
    EXPECT_EQ(GlobalData::Instance().GetSagaDataInLocal()->sagadata, "3,1");
  }
}

using UrlDataTest = Driver;

TEST_F(UrlDataTest, TheReviewFlagPicksTheTestHostsAndAnUnsetHostIsOff) {
  Settings::Set("pages_url", "https://live:60090");
  // This host ends in a slash and the live one does not, yet both addresses must have exactly one
  // before the page name.
  Settings::Set("pages_test_url", "https://test:60093/");
  Settings::Set("connection_info_review_url", "https://second");
  EXPECT_EQ(UrlData::GetLocalVersionUrl(), "https://live:60090/version.html");
  // Only the review host of the alternative is set, so without the flag there is no address at
  // all, not a bare path.
  EXPECT_EQ(UrlData::VServerAlternativeURL(), "");

  UrlData::SetReviewServer(true);
  EXPECT_EQ(UrlData::GetLocalVersionUrl(), "https://test:60093/version.html");
  EXPECT_THAT(UrlData::VServerAlternativeURL(), StartsWith("https://second/review_ConInfo.txt?p="));
}

TEST_F(UrlDataTest, AServerIsChosenByTypeOrByAnExtraLine) {
  Settings::Set("connection_info_url", "https://store");
  Resources::Add("server.txt", "10.0.0.1,7000\r\n");
  EXPECT_THAT(UrlData::MakeServerList(),
              ElementsAre("DEV", "orvane", "ZM_QA", "BW_QA", "REVIEW", "LIVE", "10.0.0.1,7000", ""));

  EXPECT_THAT(UrlData::VServerURL("ZM_QA"), StartsWith("https://store/qa_ConInfo.txt?p="));
  EXPECT_EQ(UrlData::ActiveServerIndex(), 2);
  // An extra line is returned as it stands, and its place in the list, 6, becomes the active
  // index.
  EXPECT_EQ(UrlData::VServerURL("10.0.0.1,7000", 6), "10.0.0.1,7000");
  EXPECT_EQ(UrlData::ActiveServerIndex(), 6);
}

}  // namespace
