#pragma once

#include <stop_token>
#include <string>

#include "core/analytics/UserLogRecords.h"

// Posts records to the analytics web API. Safe from any thread.
namespace UserLog::WebAPI::CUserLogWriter {

struct CResponse {
  EErrorCode ErrorCode = EErrorCode::SUCCESS;

  FIELDS(ErrorCode);
};

void SetApiURL(std::string apiURL);
// True while there is no base URL.
bool IsOff();
// Blocks for up to ten seconds. A failure gives false and its description.
bool WriteLog(const AnyUserLog& userLog, std::string& errorMessage, std::stop_token stop = {});

}  // namespace UserLog::WebAPI::CUserLogWriter
