/*
 * Raises exceptions through the log functions and reads the reports that the handler component
 * posts to a loopback server. The ports supply the address and the version, and the tests replace
 * them to vary the report or to make it fail.
 */
#include "core/diagnostics/ExceptionHandler.h"

#include <gmock/gmock.h>

#include "base/Json.h"
#include "core/Debug.h"
#include "core/ports/ReportPort.h"
#include "engine/scene/Engine.h"
#include "support/base/LoopbackServer.h"
#include "support/base/TemporaryHome.h"

namespace {

class ExceptionHandlerTest : public testing::Test {
 protected:
  ~ExceptionHandlerTest() override { Engine::Shutdown(); }

  // The index counts from zero, so report 1 needs two requests. The JSON travels in the form field
  // "data".
  Json Report(size_t index) {
    EXPECT_TRUE(server.WaitForRequests(index + 1));
    return Json::Parse(server.Requests().at(index).fields.at("data"));
  }

  TemporaryHome home;
  LoopbackServer server;
  ExceptionHandler& handler = SceneObject::Create("Reports").AddComponent<ExceptionHandler>();
};

// Quotes and line breaks in the message must stay inside the value and not add a second key. The
// plain error sends no report, which is why the count ends at 2.
TEST_F(ExceptionHandlerTest, ReportsEachExceptionAsValidJson) {
  PerRun<ReportPort>().GetExceptionServer = [&] { return server.Url("/CrashLog.aspx"); };
  Debug::LogError("only an error");
  Log::Exception(std::runtime_error("a \",\"key\":\"forged"), "line 1\nline 2");
  EXPECT_EQ(Report(0),
            Json(Json::Object{{"key", "Exception : Unknown"}, {"data", "a \",\"key\":\"forged:line 1\nline 2"}}));

  PerRun<ReportPort>().GetFullVersion = [] { return "1.2.3"; };
  Debug::LogException(std::runtime_error("again"));
  EXPECT_EQ(Report(1)["key"].AsString(), "Exception : BW:1.2.3");
  EXPECT_EQ(handler.ExceptionCount(), 2);
}

// The address lookup throws while the first report is being made. The step gives a follow-up
// report the chance to appear, and a count of 1 shows that the handler does not feed itself.
TEST_F(ExceptionHandlerTest, AReportThatFailsIsNotItselfReported) {
  PerRun<ReportPort>().GetExceptionServer = []() -> std::string { throw std::runtime_error("no address"); };
  Debug::LogException(std::runtime_error("first"));
  Engine::Step();
  EXPECT_EQ(handler.ExceptionCount(), 1);
}

}  // namespace
