/*
 * Does the untemplated part of WriteLog: it holds the shared writer, checks and converts the
 * envelope, and parses the JSON text inside it.
 */
#include "online/account/webapi/CUserLogWriter.h"

#include "base/Format.h"
#include "base/PerRun.h"

namespace AccountWebAPI::CUserLogWriter {
namespace {

struct AccountWriter : WebApiWriter {};

}  // namespace

WebApiWriter& Writer() { return PerRun<AccountWriter>(); }

JsonParseData ReadEnvelope(const Json& reply, EUserLogType kind) {
  // Relies on the enum's order: a kind added after DeleteAccount is refused until this bound
  // moves.
  if (kind <= EUserLogType::None || kind > EUserLogType::DeleteAccount) {
    throw std::invalid_argument(Format("Not Support UserLogType({0})", kind));
  }
  return FromJson<JsonParseData>(reply);
}

Json ReadResponseData(const JsonParseData& envelope) {
  std::optional<Json> data = Json::TryParse(envelope.ResponseData);
  if (!data || !data->IsObject()) throw JsonError(Format("No ResponseData came with {0}", envelope.ErrorCode));
  return std::move(*data);
}

}  // namespace AccountWebAPI::CUserLogWriter
