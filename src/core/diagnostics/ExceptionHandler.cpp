/*
 * Listens to the log and posts each entry of exception level to a report server. HandleException
 * filters and counts the entries, then starts SendException, a coroutine that checks the transfer
 * once a frame, so the game keeps running meanwhile. A failed post is only logged and not tried
 * again.
 */
#include "core/diagnostics/ExceptionHandler.h"

#include "base/HttpTransfer.h"
#include "base/Json.h"
#include "core/Debug.h"
#include "core/ports/ReportPort.h"

namespace {

HttpRequest ReportRequest(const std::string& data) {
  const ReportPort& port = PerRun<ReportPort>();
  const std::optional<std::string> version = port.GetFullVersion();
  const Json body = Json::Object{{"key", "Exception : " + (version ? "BW:" + *version : "Unknown")}, {"data", data}};
  return HttpRequest::PostForm(port.GetExceptionServer(), {{"data", body.ToString()}});
}

}  // namespace

void ExceptionHandler::OnAwake() {
  Log::Written() += {this, &ExceptionHandler::HandleException};
  Node().KeepAcrossScenes();
}

// The log must not keep a handler that points to a destroyed component.
void ExceptionHandler::OnDestroy() { Log::Written() -= {this, &ExceptionHandler::HandleException}; }

void ExceptionHandler::HandleException(const Log::Entry& entry) {
  if (entry.level != Log::Level::Exception) return;
  ++m_ExceptionCount;
  StartSequence(SendException(entry.text, entry.origin));
}

// The texts are taken by value because the coroutine runs on after HandleException has returned,
// when the log entry may be gone.
Sequence ExceptionHandler::SendException(std::string condition, std::string stackTrace) {
  std::string error;
  try {
    const HttpTransfer transfer(ReportRequest(condition + ":" + stackTrace));
    while (!transfer.IsDone()) co_await NextFrame();
    error = transfer.Response().error;
  } catch (const std::exception& failure) {
    error = failure.what();  // left to the engine, it would be reported in its turn, without end
  }
  Debug::Log(Format("SendException Ret : {0}", error.empty() ? "True" : "False"));
  if (!error.empty()) Debug::Log("SendException err : " + error);
}
