/*
 * Serves the account book over HTTP on the loopback address, from one thread of its own. The
 * constructor opens the listener and a wake-up pipe and then starts the thread, where Serve waits
 * in poll and takes each connection through reading, answering and draining. A connection carries
 * a single request, and its deadline ends it if the client does not. The destructor writes to the
 * pipe, joins the thread and only then closes the descriptors that the loop was using.
 */
#include "account_server/AccountServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <memory>
#include <vector>

#include "account_server/RequestReader.h"
#include "base/Format.h"
#include "base/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kHost[] = "127.0.0.1";
constexpr std::string_view kBasePath = "/WriteGameLog";
constexpr RequestReader::Limits kLimits{.headBytes = 8192, .bodyBytes = 4096};
// For the one request of a connection and its answer, however slowly it drips in.
constexpr auto kRequestTime = std::chrono::seconds(5);
// For the client to close after an answer that left part of its request unread, so that it gets to read the answer.
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr size_t kMaxConnections = 512;  // beyond them, new ones wait in the backlog
constexpr int kBacklog = 128;
// The most taken from a connection in one round; a longer request is put together by its reader
// over several.
constexpr size_t kReadBytes = 4096;

std::string_view ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    default: return "Internal Server Error";
  }
}

// States the length even when the body is empty, so that the client knows where the answer ends.
std::string Reply(int status, std::string_view body = {}, std::string_view type = {}) {
  std::string reply =
      Format("HTTP/1.1 {0} {1}\r\nContent-Length: {2}\r\nConnection: close\r\n", status, ReasonOf(status), body.size());
  if (!type.empty()) reply += Format("Content-Type: {0}\r\n", type);
  return reply + "\r\n" + std::string(body);
}

// The kind of record that a target names, as in "/WriteGameLog/UpdateChip", or empty.
std::string_view KindOf(std::string_view target) {
  // Without a question mark, find gives npos and the target stays whole.
  // "/WriteGameLog/UpdateChip?x=1" ends up as "UpdateChip".
  target = target.substr(0, target.find('?'));
  // The character after the base path must be a slash, which rules out "/WriteGameLogs". If the
  // target ends with the base path, substr gives an empty text and does not throw.
  if (!target.starts_with(kBasePath) || target.substr(kBasePath.size(), 1) != "/") return {};
  const std::string_view kind = target.substr(kBasePath.size() + 1);
  // An empty kind passes this test but is returned as empty all the same. The cast is needed
  // because isalnum is undefined for negative values, which a plain char can have.
  const bool isWord =
      std::ranges::all_of(kind, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return isWord ? kind : std::string_view();
}

int Listen(int port) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Takes a port back at once after a restart, but never shares one.
  const int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, kHost, &address.sin_addr);
  // A failed socket call is noticed only here; until then the calls on the descriptor -1 merely
  // fail. The close below keeps a failed bind or listen from leaking the socket.
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, kBacklog) != 0) {
    if (listener >= 0) close(listener);
    throw std::runtime_error(Format("Cannot listen on {0}:{1}", kHost, port));
  }
  return listener;
}

// Asks the system for the port, because port 0 lets it pick a free one.
int PortOf(int listener) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

struct AccountServer::Connection {
  explicit Connection(int socket) : fd(socket) {}
  ~Connection() { close(fd); }
  // A copy would close the same descriptor a second time, perhaps after the number had gone to
  // another connection.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsSending() const { return sent < out.size(); }

  int fd;
  RequestReader reader{kLimits};
  // Runs from the moment of accepting. Incoming bytes do not extend it, and draining can only
  // bring it forward.
  Clock::time_point deadline = Clock::now() + kRequestTime;
  std::string out;
  size_t sent = 0;
  // The final answer has been put into out, though it may not have been sent yet.
  bool isAnswered = false;
  bool isContinued = false;
  bool isDraining = false;  // the answer is out, and what still comes is thrown away
};

AccountServer::AccountServer(const std::filesystem::path& file, int port) : m_book(file), m_listener(Listen(port)) {
  if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    // The destructor does not run when a constructor throws, so the listener has to be closed by
    // hand.
    close(m_listener);
    throw std::runtime_error("Cannot make the server's pipe");
  }
  m_url = Format("http://{0}:{1}{2}", kHost, PortOf(m_listener), kBasePath);
  // Started last, because Serve uses the book, the listener and the pipe at once.
  m_thread = std::thread([this] { Serve(); });
}

AccountServer::~AccountServer() {
  const char stop = 0;
  [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
  // The descriptors may be closed only after this, since the loop could still be polling them.
  m_thread.join();
  for (const int fd : {m_listener, m_wake[0], m_wake[1]}) close(fd);
}

void AccountServer::Serve() {
  std::vector<std::unique_ptr<Connection>> connections;
  std::vector<pollfd> polls;
  char buffer[kReadBytes];

  // False once the connection is done with.
  const auto send = [](Connection& connection) {
    while (connection.IsSending()) {
      // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE,
      // which by default ends the process.
      const ssize_t count = ::send(connection.fd, connection.out.data() + connection.sent,
                                   connection.out.size() - connection.sent, MSG_NOSIGNAL);
      // A full send buffer is no failure: the connection stays and goes on from sent when poll
      // reports room.
      if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      connection.sent += static_cast<size_t>(count);
    }
    // Not reached by an interim 100 Continue, after which the connection must go on reading.
    if (connection.isAnswered && !connection.isDraining) {
      // Ends only the sending side. Closing at once with input unread could reset the connection
      // and cost the client its answer.
      shutdown(connection.fd, SHUT_WR);
      connection.isDraining = true;
      // Draining stays within the first deadline: with 0.4 seconds left, it gets 0.4 and not a
      // whole second.
      connection.deadline = std::min(connection.deadline, Clock::now() + kDrainTime);
    }
    return true;
  };
  const auto receive = [&](Connection& connection) {
    const ssize_t count = recv(connection.fd, buffer, sizeof buffer, 0);
    if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (count == 0) return false;
    if (connection.isDraining) return true;
    const RequestReader::State state = connection.reader.Feed(std::string_view(buffer, static_cast<size_t>(count)));
    // Both a complete and a failed request are answered. This happens once, as a connection with
    // unsent bytes is not read, and one whose answer is out is draining.
    if (state != RequestReader::State::Reading) {
      connection.out += Answer(connection);
      connection.isAnswered = true;
    } else if (connection.reader.ExpectsContinue() && !connection.isContinued) {
      connection.out += "HTTP/1.1 100 Continue\r\n\r\n";
      connection.isContinued = true;
    }
    // Tries to send at once instead of waiting for another round of poll. With nothing to send it
    // just keeps the connection.
    return send(connection);
  };

  for (;;) {
    const Clock::time_point now = Clock::now();
    std::erase_if(connections, [&](const auto& connection) { return connection->deadline <= now; });
    int timeout = -1;
    // The pipe is entry 0 and the listener entry 1, so connection i is entry i + 2. A full server
    // asks for no listener events, or waiting clients would wake poll again and again.
    polls = {{m_wake[0], POLLIN, 0},
             {m_listener, static_cast<short>(connections.size() < kMaxConnections ? POLLIN : 0), 0}};
    for (const auto& connection : connections) {
      polls.push_back({connection->fd, static_cast<short>(connection->IsSending() ? POLLOUT : POLLIN), 0});
      // Rounded up: 0.3 milliseconds as 0 would make the loop spin until the deadline passed. With
      // no connections the timeout stays at -1 and poll waits without limit.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(connection->deadline - now).count();
      timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
    }
    // After an interrupting signal the events are still the zeros set above, so the round goes by
    // without work.
    if (poll(polls.data(), polls.size(), timeout) < 0 && errno != EINTR) {
      Log::Error(Format("The account server stops: poll failed with {0}", errno));
      return;
    }
    if (polls[0].revents != 0) return;

    std::vector<std::unique_ptr<Connection>> kept;
    for (size_t index = 0; index < connections.size(); ++index) {
      Connection& connection = *connections[index];
      const short events = polls[index + 2].revents;
      // Errors and hang-ups also count as events; the send or receive that follows meets the
      // failure and reports the connection as done.
      const bool isOpen = events == 0 || (connection.IsSending() ? send(connection) : receive(connection));
      if (isOpen) kept.push_back(std::move(connections[index]));
    }
    // New connections may join only after this, since until here the positions must match the
    // entries of polls.
    connections = std::move(kept);

    if ((polls[1].revents & POLLIN) == 0) continue;
    // Takes the waiting clients in one go, until accept4 has none left or the limit is reached.
    while (connections.size() < kMaxConnections) {
      const int socket = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) break;
      const int yes = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      connections.push_back(std::make_unique<Connection>(socket));
    }
  }
}

std::string AccountServer::Answer(const Connection& connection) {
  const RequestReader& request = connection.reader;
  // Checked first, because a request that failed may have no usable method or target.
  if (request.GetState() == RequestReader::State::Failed) return Reply(request.FailureStatus());
  const std::string_view kind = KindOf(request.Target());
  if (request.Method() != "POST" || kind.empty()) return Reply(404);
  try {
    // Refusals by the book also travel with status 200, with their code in the body. A well-formed
    // but unknown kind is thus answered here, and not with 404.
    return Reply(200, m_book.Handle(kind, request.Body()).ToString(), "application/json");
  } catch (const Database::Error& error) {
    // Not DATABASE_ERROR, which after a deletion would read as success.
    Log::Error(Format("{0} failed: {1}", kind, error.what()));
    return Reply(500);
  }
}
