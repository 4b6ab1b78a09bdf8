#include "account_server/AccountServer.h"

#include <httplib.h>

#include "base/Format.h"
#include "base/Log.h"

namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kBasePath[] = "/WriteGameLog";
constexpr char kJsonType[] = "application/json";
constexpr size_t kMaxBodyBytes = 4096;
constexpr int kStatusTooLarge = 413;
constexpr int kStatusServerError = 500;

// Takes a port back at once after a restart, but never shares one, as the library's default would.
void ReuseAddress(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

AccountServer::AccountServer(const std::filesystem::path& file, int port)
    : m_book(file), m_http(std::make_unique<httplib::Server>()) {
  m_http->set_socket_options(ReuseAddress).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  m_http->set_payload_max_length(kMaxBodyBytes);
  m_http->Post(Format("{0}/(\\w+)", kBasePath), [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request.matches[1], request.body, response);
  });

  const int boundPort = port == 0 ? m_http->bind_to_any_port(kHost) : m_http->bind_to_port(kHost, port) ? port : -1;
  if (boundPort < 0) throw std::runtime_error(Format("Cannot listen on {0}:{1}", kHost, port));
  m_url = Format("http://{0}:{1}{2}", kHost, boundPort, kBasePath);

  // A server that is not running yet would miss its stop.
  m_listener = std::thread([this] { m_http->listen_after_bind(); });
  while (!m_http->is_running()) std::this_thread::yield();
}

AccountServer::~AccountServer() {
  m_http->stop();
  m_listener.join();
}

void AccountServer::Serve(const std::string& kind, const std::string& body, httplib::Response& response) {
  if (body.size() > kMaxBodyBytes) {  // the library's limit does not cover a body that comes in chunks
    response.status = kStatusTooLarge;
    return;
  }
  try {
    const std::scoped_lock lock(m_bookLock);
    response.set_content(m_book.Handle(kind, body).ToString(), kJsonType);
  } catch (const Database::Error& error) {
    // Not DATABASE_ERROR, which after a deletion would read as success.
    Log::Error(Format("{0} failed: {1}", kind, error.what()));
    response.status = kStatusServerError;
  }
}
