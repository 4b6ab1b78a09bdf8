#include "base/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "base/Files.h"
#include "base/Format.h"
#include "base/OwnedHandle.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kMaxBodySize = size_t{512} << 20;
constexpr long kMaxRedirects = 10;
constexpr int kLongestWaitMs = 1000;

// One request on the network. It runs on libcurl's multi interface, the only one that a stop request can wake.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const std::function<void(float)>& onProgress) : m_onProgress(onProgress) {
    if (!m_easy || !m_multi) throw std::bad_alloc();
    SetAddress(request);
    SetContent(request);
    SetTls(request);
    Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request.timeout.TotalMilliseconds()), 1L));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name look-up
    Set(CURLOPT_ERRORBUFFER, m_errorText);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(m_multi.get(), m_easy.get());
  }
  ~Exchange() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

  HttpResponse Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(m_multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(m_multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
    int waitingMessages = 0;
    const CURLMsg* end = curl_multi_info_read(m_multi.get(), &waitingMessages);
    if (!end) return {.error = "The request was abandoned"};
    if (end->data.result != CURLE_OK)
      return {.error = *m_errorText ? m_errorText : curl_easy_strerror(end->data.result)};

    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(m_body)};
    if (status / 100 != 2)
      response.error = Format("The server answered {0} ({1})", status, Http::StatusName(response.status));
    return response;
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

  void SetAddress(const HttpRequest& request) {
    Set(CURLOPT_URL, Text::Replace(request.url, " ", "%20").c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Text::ToLower(request.url).starts_with("https") ? "https" : "http,https");
  }

  void SetContent(const HttpRequest& request) {
    if (request.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    AddHeader("Expect:");  // no extra round trip before a large body
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, m_headers.get());
  }

  void AddHeader(std::string line) {
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
  }

  void SetTls(const HttpRequest& request) {
    const long newest = request.onlyTls12 ? CURL_SSLVERSION_MAX_TLSv1_2 : CURL_SSLVERSION_MAX_DEFAULT;
    Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2} | newest);
    // This replaces the system's bundle, but its folder of the same certificates stays in force.
    if (const std::string file = Settings::Get("extra_ca_file"); !file.empty()) Set(CURLOPT_CAINFO, file.c_str());
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Exchange& self = *static_cast<Exchange*>(context);
    if (self.m_body.size() + count > kMaxBodySize) return CURL_WRITEFUNC_ERROR;
    self.m_body.append(bytes, count);
    curl_off_t total = 0;
    curl_easy_getinfo(self.m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (self.m_onProgress && total > 0)
      self.m_onProgress(std::min(static_cast<float>(self.m_body.size()) / total, 1.f));
    return count;
  }

  const std::function<void(float)>& m_onProgress;
  std::string m_body;
  char m_errorText[CURL_ERROR_SIZE] = {};
  OwnedHandle<curl_slist, curl_slist_free_all> m_headers;
  OwnedHandle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
  OwnedHandle<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
};

HttpResponse ReadLocalFile(std::string_view url) {
  try {
    return {.status = 200, .body = Files::Read(url.substr(kFileScheme.size()))};
  } catch (const std::system_error& error) {
    return {.error = error.what()};
  }
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {.url = std::move(url), .body = std::move(body), .headers = {{"Content-Type", std::move(contentType)}}};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  return Post(std::move(url), Http::EncodeForm(fields), "application/x-www-form-urlencoded");
}

namespace Http {

HttpResponse Send(const HttpRequest& request, std::stop_token stop, const std::function<void(float)>& onProgress) {
  if (IsWebAddress(request.url)) return Exchange(request, onProgress).Run(stop);
  if (request.allowFile && request.url.starts_with(kFileScheme)) return ReadLocalFile(request.url);
  if (Text::Contains(request.url.substr(0, request.url.find('?')), "://")) {
    return {.error = "Addresses of this kind are not allowed"};
  }
  return {.error = "No server is set", .isOff = true};
}

bool IsWebAddress(std::string_view url) {
  const std::string start = Text::ToLower(url.substr(0, 8));
  return start.starts_with("http://") || start.starts_with("https://");
}

std::string StatusName(int status) {
  static const std::map<int, const char*> kNames = {{200, "OK"},
                                                    {201, "Created"},
                                                    {202, "Accepted"},
                                                    {204, "NoContent"},
                                                    {206, "PartialContent"},
                                                    {300, "MultipleChoices"},
                                                    {301, "MovedPermanently"},
                                                    {302, "Found"},
                                                    {303, "SeeOther"},
                                                    {304, "NotModified"},
                                                    {307, "TemporaryRedirect"},
                                                    {308, "PermanentRedirect"},
                                                    {400, "BadRequest"},
                                                    {401, "Unauthorized"},
                                                    {402, "PaymentRequired"},
                                                    {403, "Forbidden"},
                                                    {404, "NotFound"},
                                                    {405, "MethodNotAllowed"},
                                                    {406, "NotAcceptable"},
                                                    {407, "ProxyAuthenticationRequired"},
                                                    {408, "RequestTimeout"},
                                                    {409, "Conflict"},
                                                    {410, "Gone"},
                                                    {411, "LengthRequired"},
                                                    {412, "PreconditionFailed"},
                                                    {413, "RequestEntityTooLarge"},
                                                    {414, "RequestUriTooLong"},
                                                    {415, "UnsupportedMediaType"},
                                                    {422, "UnprocessableEntity"},
                                                    {426, "UpgradeRequired"},
                                                    {429, "TooManyRequests"},
                                                    {500, "InternalServerError"},
                                                    {501, "NotImplemented"},
                                                    {502, "BadGateway"},
                                                    {503, "ServiceUnavailable"},
                                                    {504, "GatewayTimeout"},
                                                    {505, "HttpVersionNotSupported"}};
  const auto found = kNames.find(status);
  return found == kNames.end() ? std::to_string(status) : found->second;
}

std::string Escape(std::string_view text) {
  if (text.empty()) return {};  // libcurl takes a length of 0 for a C string
  const OwnedHandle<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  if (!escaped) throw std::length_error("The text is too long to escape");
  return escaped.get();
}

std::string EncodeForm(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + "=" + Escape(value));
  return Text::Join(pairs, "&");
}

}  // namespace Http
