#pragma once

#include <optional>
#include <string>

#include "core/webapi/WebApiWriter.h"
#include "online/account/webapi/AccountRecords.h"

// Posts requests to the account web API and reads their answers.
namespace AccountWebAPI::CUserLogWriter {

WebApiWriter& Writer();
inline void SetApiURL(std::string apiURL) { Writer().SetApiURL(std::move(apiURL)); }

// Throws for a reply that does not convert, and for a kind that the API does not have.
JsonParseData ReadEnvelope(const Json& reply, EUserLogType kind);
// Throws unless the envelope holds a JSON object.
Json ReadResponseData(const JsonParseData& envelope);

// Blocks for up to ten seconds. A failure gives none and its description; an error code is an answer like any other.
template <class Request>
std::optional<typename Request::Response> WriteLog(const Request& userLog, std::string& errorMessage) {
  typename Request::Response response;
  const auto read = [&](const Json& reply) {
    const JsonParseData envelope = ReadEnvelope(reply, userLog.UserLogType);
    if constexpr (Record<typename Request::Response>) FromJson(ReadResponseData(envelope), response);
    response.ErrorCode = envelope.ErrorCode;
  };
  if (!Writer().Write(userLog, read, errorMessage)) return std::nullopt;
  return response;
}

}  // namespace AccountWebAPI::CUserLogWriter
