/*
 * Sends one JSON body over HTTP and reports the outcome as a bool with a message. Post copies the
 * base address, builds the request, shows it to the hook, sends it and passes a JSON object reply
 * to the caller's reader.
 */
#include "core/webapi/WebApiWriter.h"

#include "base/Format.h"
#include "base/Http.h"

namespace {

constexpr TimeSpan kTimeout(0, 0, 10);
constexpr int kStatusWithoutAnswer = 400;

}  // namespace

void WebApiWriter::SetApiURL(std::string apiURL) {
  const std::lock_guard lock(m_lock);
  m_apiURL = std::move(apiURL);
}

std::string WebApiWriter::ApiURL() const {
  const std::lock_guard lock(m_lock);
  return m_apiURL;
}

bool WebApiWriter::Post(std::string_view kind, const Json& body, const ReplyReader& readReply,
                        std::string& errorMessage, std::stop_token stop) const {
  errorMessage.clear();
  // One copy serves the whole call: the lock is not held while the request blocks, and a message
  // names the address this call started from.
  const std::string apiURL = ApiURL();
  try {
    HttpRequest request = HttpRequest::Post(Format("{0}/{1}", apiURL, kind), body.ToString(), "application/json");
    request.timeout = kTimeout;
    request.onlyTls12 = true;
    if (beforeSend) beforeSend(request);

    const HttpResponse response = Http::Send(request, std::move(stop));
    if (!response.Ok()) {
      // A status of 0 is reported under the name of 400.
      const std::string status = Http::StatusName(response.status != 0 ? response.status : kStatusWithoutAnswer);
      errorMessage = Format("URL({0}) StatusCode({1}) {2}", apiURL, status, response.error);
      return false;
    }

    const std::optional<Json> reply = Json::TryParse(response.body);
    // Thrown inside the try, so it ends like an exception from readReply: a message and false.
    if (!reply || !reply->IsObject()) throw JsonError("The reply is not a JSON object");
    readReply(*reply);
    return true;
  } catch (const std::exception& failure) {
    errorMessage = Format("URL({0}) {1}", apiURL, failure.what());
    return false;
  }
}
