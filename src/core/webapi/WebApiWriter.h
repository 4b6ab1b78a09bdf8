#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/JsonMapping.h"

struct HttpRequest;

// Posts records as JSON to "<base URL>/<record kind>". The analytics and the account web API each have one.
// Safe from any thread.
class WebApiWriter {
 public:
  // Is given the JSON object that came back. It fails the write by throwing.
  using ReplyReader = std::function<void(const Json& reply)>;

  void SetApiURL(std::string apiURL);
  std::string ApiURL() const;

  // Blocks until the answer, for ten seconds at most, or until a stop is requested. Never throws and never retries: a
  // failure gives false and its description.
  template <Record Request>
  bool Write(const Request& request, const ReplyReader& readReply, std::string& errorMessage,
             std::stop_token stop = {}) const {
    return Post(EnumName(request.UserLogType), ToJson(request), readReply, errorMessage, std::move(stop));
  }

  // Sees each request before it leaves, and may divert it. For tests; set it while no write is under way.
  std::function<void(HttpRequest&)> beforeSend;

 private:
  bool Post(std::string_view kind, const Json& body, const ReplyReader& readReply, std::string& errorMessage,
            std::stop_token stop) const;

  mutable std::mutex m_lock;
  std::string m_apiURL;
};
