/*
 * Hands records directly to the log writer, with a loopback server as the other end, and checks
 * the posted JSON and the error text. WriteLog reports through its result and through the error
 * string, and the tests look at both.
 */
#include "core/analytics/CUserLogWriter.h"

#include <gmock/gmock.h>

#include "support/base/LoopbackServer.h"
#include "support/base/TemporaryHome.h"

namespace {

using namespace UserLog::WebAPI;
using testing::StartsWith;

// The order of the members matters: url is built from server, and the constructor body passes it
// on once both exist.
class CUserLogWriterTest : public testing::Test {
 protected:
  CUserLogWriterTest() { CUserLogWriter::SetApiURL(url); }

  TemporaryHome home;
  LoopbackServer server;
  const std::string url = server.Url("/WriteLog");
  CDashBoard event{5, DateTime(2026, 12, 20, 6, 42, 18, DateTimeKind::Utc), EOSType::Google};
  std::string error;
};

// Just the path of this kind gets an answer set, so the address must end in DashBoard. Fields that
// were never set are written as null, and quotes in the name are escaped.
TEST_F(CUserLogWriterTest, PostsARecordAsJsonUnderItsKind) {
  server.Answer("/WriteLog/DashBoard", R"({"ErrorCode":0})");
  event.EventName = "say \"hi\"";
  event.EventType = EEventType::EveryTime;
  ASSERT_TRUE(CUserLogWriter::WriteLog(event, error)) << error;

  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(request.body, R"({"ClientVersion":null,"EventName":"say \"hi\"","EventType":2,"MaterialID":null,"PID":5,)"
                          R"("LoggingTime":"2026-12-20T06:42:18.0000000Z","OSType":1,"UserLogType":3})");
}

// A known number is turned into its name, a text is taken as it stands and an unknown number stays
// a number. An empty or null reply is a failure even with status 200.
TEST_F(CUserLogWriterTest, DescribesEveryFailure) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {R"({"ErrorCode":-98})", 200, "Faild WriteLog - ErrorCode(DATABASE_ERROR)"},
      {R"({"ErrorCode":"INVALID"})", 200, "Faild WriteLog - ErrorCode(INVALID)"},
      {R"({"ErrorCode":7})", 200, "Faild WriteLog - ErrorCode(7)"},
      {"", 200, "The reply is not"},
      {"null", 200, "The reply is not"},
      {"{}", 500, "StatusCode(InternalServerError) "}};
  for (const auto& [reply, status, description] : cases) {
    server.Answer("*", reply, status);
    EXPECT_FALSE(CUserLogWriter::WriteLog(event, error));
    EXPECT_THAT(error, StartsWith("URL(" + url + ") " + description));
  }

  // The error still holds the text of the last failure here, so this also checks that a success
  // clears it. A reply without an ErrorCode counts as success.
  server.Answer("*", "{}");
  EXPECT_TRUE(CUserLogWriter::WriteLog(event, error));
  EXPECT_EQ(error, "");

  // No reply can come from a port where nothing listens, and the writer reports that as
  // BadRequest.
  CUserLogWriter::SetApiURL("http://127.0.0.1:1");
  EXPECT_FALSE(CUserLogWriter::WriteLog(event, error));
  EXPECT_THAT(error, StartsWith("URL(http://127.0.0.1:1) StatusCode(BadRequest) "));
}

}  // namespace
