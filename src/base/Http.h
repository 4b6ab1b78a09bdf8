#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TimeSpan.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);

  std::string url;
  std::optional<std::string> body;  // a request with a body is a POST
  HttpFields headers;
  TimeSpan timeout = TimeSpan(0, 5, 0);  // for the whole exchange, in real time
  bool onlyTls12 = false;                // otherwise TLS 1.2 or later
  bool allowFile = false;                // accept "file://"; never for an address that a server gave
};

struct HttpResponse {
  bool Ok() const { return error.empty(); }

  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;   // empty on success; a status outside 200 to 299 is a failure too
  bool isOff = false;  // the address has no scheme, as when its endpoint setting is empty: nothing was tried
};

// The HTTP client. Certificates are always checked; the setting `extra_ca_file` names one more to trust.
// base/HttpTransfer.h is the form that does not block.
namespace Http {

// Blocks until the answer, the time-out or a stop request. Safe from any thread; failures are in the response.
HttpResponse Send(const HttpRequest& request, std::stop_token stop = {},
                  const std::function<void(float)>& onProgress = {});

// Whether the address begins with "http://" or "https://".
bool IsWebAddress(std::string_view url);

// The standard reason without spaces ("InternalServerError"), or the number when it has none.
std::string StatusName(int status);

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
// "a=1&b=2", escaped.
std::string EncodeForm(const HttpFields& fields);

}  // namespace Http
