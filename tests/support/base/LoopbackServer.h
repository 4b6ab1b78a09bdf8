#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A scripted web server on 127.0.0.1 that records what it is asked. A path without a script answers 404.
//
//   LoopbackServer server;
//   server.Answer("/Login", R"({"ErrorCode":0})");
//   Settings::Set("account_url", server.Url());
class LoopbackServer {
 public:
  // HTTPS makes a certificate and has the current run trust it, through the setting `extra_ca_file`.
  enum class Scheme { Http, Https, HttpsTls13Only };

  struct Request {
    std::string method;
    std::string path;
    std::string target;  // the path and the query, as sent
    std::string body;
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> fields;  // of the query and of a posted form, decoded
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers = {};
  };

  // Runs on a thread of the server.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  // "http://127.0.0.1:<port>", followed by the path.
  std::string Url(const std::string& path = {}) const;
  std::string CertificateFile() const;

  // The path "*" stands for every path without a script of its own.
  void Answer(const std::string& path, std::string body, int status = 200);
  void Handle(const std::string& path, Handler handler);
  // Holds the request until the server stops, after giving it to `first`.
  void NeverAnswer(const std::string& path, std::function<void(const Request&)> first = {});

  std::vector<Request> Requests() const;
  // Waits a few seconds at most, in real time, until that many requests have come.
  bool WaitForRequests(size_t count) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
