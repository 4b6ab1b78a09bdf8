// The account web API's answer to each kind of request, read as the writer reads it.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "FuzzInput.h"
#include "online/account/webapi/CUserLogWriter.h"

namespace {

using namespace AccountWebAPI;

// As CUserLogWriter::WriteLog reads the reply that WebApiWriter hands it.
template <class Request>
void Read(const Json& reply, EUserLogType kind) {
  typename Request::Response response;
  const JsonParseData envelope = CUserLogWriter::ReadEnvelope(reply, kind);
  if constexpr (Record<typename Request::Response>) FromJson(CUserLogWriter::ReadResponseData(envelope), response);
  response.ErrorCode = envelope.ErrorCode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const size_t kind = input.Pick(3);
  // WebApiWriter takes only an object, and reports any exception of the reader as a failed write.
  const std::optional<Json> reply = Json::TryParse(input.Rest());
  if (!reply || !reply->IsObject()) return 0;
  try {
    if (kind == 0) Read<CLogin>(*reply, EUserLogType::Login);
    if (kind == 1) Read<CChangeDevice>(*reply, EUserLogType::ChangeDevice);
    if (kind == 2) Read<CBuyItem>(*reply, EUserLogType::BuyItem);
  } catch (const std::exception&) {
  }
  return 0;
}
