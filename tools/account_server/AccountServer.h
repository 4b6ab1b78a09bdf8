#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "account_server/AccountBook.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

// Serves an AccountBook over HTTP on 127.0.0.1 for as long as it lives.
class AccountServer {
 public:
  // Port 0 is any free one. Throws when the file or the port cannot be had.
  explicit AccountServer(const std::filesystem::path& file, int port = 0);
  ~AccountServer();

  // The base URL that the game is given.
  const std::string& Url() const { return m_url; }

 private:
  void Serve(const std::string& kind, const std::string& body, httplib::Response& response);

  std::mutex m_bookLock;
  AccountBook m_book;
  std::unique_ptr<httplib::Server> m_http;
  std::string m_url;
  std::thread m_listener;
};
