#pragma once

#include <filesystem>
#include <string>
#include <thread>

#include "account_server/AccountBook.h"

// Serves an AccountBook over HTTP on 127.0.0.1 for as long as it lives.
//
// One thread waits on every connection at once, so a client that is slow to send holds up nobody else, and each
// connection has a few seconds for its one request and its answer before it is closed.
class AccountServer {
 public:
  // Port 0 is any free one. Throws when the file or the port cannot be had.
  explicit AccountServer(const std::filesystem::path& file, int port = 0);
  ~AccountServer();
  AccountServer(const AccountServer&) = delete;
  AccountServer& operator=(const AccountServer&) = delete;

  // The base URL that the game is given.
  const std::string& Url() const { return m_url; }

 private:
  struct Connection;

  void Serve();
  // The whole answer to a request that was read, or to one that could not be.
  std::string Answer(const Connection& connection);

  AccountBook m_book;
  int m_listener = -1;
  int m_wake[2] = {-1, -1};  // a pipe, written to stop the thread
  std::string m_url;
  std::thread m_thread;
};
