/*
 * Serves HTTP or HTTPS on a free loopback port, with replies taken from handlers kept by path. The
 * constructor binds the port and starts a thread; each request then passes through State::Serve,
 * which records it, picks a handler and copies the reply out. Tests add handlers and read requests
 * meanwhile, so one mutex guards the handlers, the requests and the stop flag. The condition
 * variable announces both a new request and the stop, and the destructor raises the stop before it
 * joins the thread.
 */
#include "support/base/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "base/OwnedHandle.h"
#include "base/Settings.h"

namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr auto kPatience = std::chrono::seconds(20);

using Key = OwnedHandle<EVP_PKEY, EVP_PKEY_free>;
using Certificate = OwnedHandle<X509, X509_free>;

// Subject and issuer are the same name and the key signs its own certificate, so a client accepts
// it only if told to trust it. It is valid from a day before now to a day after.
Certificate SelfSigned(const Key& key) {
  constexpr long kOneDay = 24 * 60 * 60;
  Certificate certificate(X509_new());
  X509* const x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509), -kOneDay);
  X509_gmtime_adj(X509_getm_notAfter(x509), kOneDay);
  X509_set_pubkey(x509, key.get());
  X509_NAME* const name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // Clients match an IP address against the subject alternative names, so the common name alone
  // would not pass their host check.
  const OwnedHandle<X509_EXTENSION, X509_EXTENSION_free> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, Format("IP:{0}", kHost).c_str()));
  // The certificate takes a copy, so `address` still frees its own extension.
  X509_add_ext(x509, address.get(), -1);
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(x509, key.get(), EVP_sha256());
  return certificate;
}

std::string ToPem(const Certificate& certificate) {
  const OwnedHandle<BIO, BIO_free> buffer(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(buffer.get(), certificate.get());
  char* text = nullptr;
  // The text belongs to the buffer and has no terminating zero, so it is copied by length before
  // the buffer is freed.
  const long length = BIO_get_mem_data(buffer.get(), &text);
  return std::string(text, length);
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& incoming, httplib::Response& outgoing) {
    const Request request{incoming.method,
                          incoming.path,
                          incoming.target,
                          incoming.body,
                          {incoming.headers.begin(), incoming.headers.end()},
                          {incoming.params.begin(), incoming.params.end()}};
    // Record returns a copy and lets go of the lock, so the handler runs unlocked. A handler may
    // therefore take the mutex itself, as the one from NeverAnswer does.
    const Handler handler = Record(request);
    const Reply reply = handler ? handler(request) : Reply{.status = 404};
    outgoing.status = reply.status;
    outgoing.body = reply.body;
    outgoing.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  Handler Record(const Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    changed.notify_all();
    // A path's own handler wins over "*". If neither exists, the lookup inserts an empty handler
    // under "*", which Serve turns into a 404; since it may write to the map, it needs the lock
    // too.
    return handlers[handlers.contains(request.path) ? request.path : "*"];
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::string certificateFile;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  bool isStopping = false;
};

LoopbackServer::LoopbackServer(Scheme scheme) : m_state(std::make_unique<State>()) {
  State& state = *m_state;
  std::string pem;
  if (scheme == Scheme::Http) {
    state.server = std::make_unique<httplib::Server>();
  } else {
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate = SelfSigned(key);
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (scheme == Scheme::HttpsTls13Only) SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_3_VERSION);
    state.server = std::move(server);
    pem = ToPem(certificate);
  }

  // The reference stays valid because the state lives on the heap and the destructor joins the
  // thread before freeing it.
  const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Serve(request, response);
  };
  // The pattern matches every path, which leaves the choice of a reply to Record. A keep-alive
  // count of 1 closes the connection after each request.
  state.server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  state.server->set_socket_options([](socket_t) {});  // by default, two servers could be given the same port
  // Binding happens before the thread starts, so that the port is known for the address and the
  // file name.
  const int port = state.server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("No loopback port is free");
  state.url = Format("{0}://{1}:{2}", scheme == Scheme::Http ? "http" : "https", kHost, port);

  if (!pem.empty()) {
    // The process id and the port keep servers that run side by side from overwriting each other's
    // file.
    state.certificateFile = std::filesystem::temp_directory_path() / Format("ravelin-test-{0}-{1}.pem", getpid(), port);
    Files::Write(state.certificateFile, pem);
    Settings::Set("extra_ca_file", state.certificateFile);
  }

  // A server that is not running yet would miss its stop.
  state.thread = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the lock keeps a held request from missing it between checking the
    // flag and going to sleep.
    const std::scoped_lock lock(m_state->mutex);
    m_state->isStopping = true;
  }
  // Held requests must be woken before the join, since the listening thread ends only once its
  // handlers have returned.
  m_state->changed.notify_all();
  m_state->server->stop();
  m_state->thread.join();
  std::error_code ignored;
  // Plain HTTP has an empty path here and removes nothing. The error code keeps a failed removal
  // from throwing out of the destructor.
  std::filesystem::remove(m_state->certificateFile, ignored);
}

std::string LoopbackServer::Url(const std::string& path) const { return m_state->url + path; }
std::string LoopbackServer::CertificateFile() const { return m_state->certificateFile; }

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::scoped_lock lock(m_state->mutex);
  // Replaces an earlier script for the path; a request that already took its copy finishes with
  // the old one.
  m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::NeverAnswer(const std::string& path, std::function<void(const Request&)> first) {
  Handle(path, [&state = *m_state, first = std::move(first)](const Request& request) {
    // Called before the lock is taken, so `first` may use the server's own methods.
    if (first) first(request);
    std::unique_lock lock(state.mutex);
    // New requests wake this wait too, so the condition is checked again until the stop comes.
    state.changed.wait(lock, [&] { return state.isStopping; });
    return Reply{.status = 503};
  });
}

// Returns a copy, since the server may go on adding requests while the caller reads.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(m_state->mutex);
  return m_state->requests;
}

// Counts all requests since the server was built, not since this call, and returns false if they
// have not come within kPatience.
bool LoopbackServer::WaitForRequests(size_t count) const {
  std::unique_lock lock(m_state->mutex);
  return m_state->changed.wait_for(lock, kPatience, [&] { return m_state->requests.size() >= count; });
}
