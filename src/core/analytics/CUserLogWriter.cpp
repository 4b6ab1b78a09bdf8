/*
 * Posts one analytics record and turns an error code in the reply into a failed write. The base
 * URL lives in a per-run writer, so SetApiURL has to come before WriteLog.
 */
#include "core/analytics/CUserLogWriter.h"

#include "base/Format.h"
#include "base/PerRun.h"
#include "core/webapi/WebApiWriter.h"

namespace UserLog::WebAPI::CUserLogWriter {
namespace {

struct AnalyticsWriter : WebApiWriter {};

// Runs on the reply to each post. Throwing makes a post that was delivered but refused count as a
// failure, with the code in its description.
void RequireSuccess(const Json& reply) {
  const EErrorCode code = FromJson<CResponse>(reply).ErrorCode;
  if (code != EErrorCode::SUCCESS) throw std::runtime_error(Format("Faild WriteLog - ErrorCode({0})", code));
}

}  // namespace

void SetApiURL(std::string apiURL) { PerRun<AnalyticsWriter>().SetApiURL(std::move(apiURL)); }

bool IsOff() { return PerRun<AnalyticsWriter>().ApiURL().empty(); }

bool WriteLog(const AnyUserLog& userLog, std::string& errorMessage, std::stop_token stop) {
  return std::visit(
      [&](const auto& record) { return PerRun<AnalyticsWriter>().Write(record, RequireSuccess, errorMessage, stop); },
      userLog);
}

}  // namespace UserLog::WebAPI::CUserLogWriter
