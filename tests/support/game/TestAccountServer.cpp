/*
 * Runs the account server on a database in a temporary folder, leads the game to it, and bends the
 * game's requests on their way out. Watch, Fail and FailAtRandom each install the `beforeSend`
 * hook of CUserLogWriter, so the last one called is in force. A request that is to fail is pointed
 * by Divert at a second local server, which plays the fault. The test's own calls go through Post
 * to the real address. Both roads first wait on `m_forwarded`, which keeps the order of requests
 * when an answer is lost.
 */
#include "support/game/TestAccountServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "base/Cipher.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Http.h"
#include "base/Settings.h"
#include "online/account/webapi/CUserLogWriter.h"

using namespace AccountWebAPI;
using enum TestAccountServer::Fault;

namespace {

constexpr char kUrlVariable[] = "RAVELIN_ACCOUNT_URL";
constexpr char kSignInVariable[] = "RAVELIN_SIGN_IN_ID";
constexpr char kAnyDevice[] = "the test's own";
constexpr char kClosedPort[] = "http://127.0.0.1:1/";

// "a/BuyItem" split at '/' gives "BuyItem". Without the separator, rfind gives npos, which wraps
// to 0 when 1 is added, so the whole text comes back.
std::string AfterLast(char separator, const std::string& text) { return text.substr(text.rfind(separator) + 1); }

}  // namespace

// The random part of the folder's name keeps runs side by side from sharing a database.
TestAccountServer::TestAccountServer(std::string signInId)
    : m_signInId(std::move(signInId)),
      m_folder(std::filesystem::temp_directory_path() / ("ravelin-accounts-" + Hex::Encode(Cipher::RandomBytes(8)))) {
  std::filesystem::create_directory(m_folder);
  // The address is kept apart from the server, because Restart needs its port when the server is
  // already gone.
  m_url = m_server.emplace(m_folder / "accounts.db").Url();
  setenv(kUrlVariable, m_url.c_str(), 1);
  setenv(kSignInVariable, m_signInId.c_str(), 1);
  // This run may have read the environment already.
  Settings::Set("account_url", m_url);
  Settings::Set("sign_in_id", m_signInId);
}

TestAccountServer::~TestAccountServer() {
  // The hook captures this object, so it goes first; a request sent later would otherwise call
  // into a destroyed server.
  CUserLogWriter::Writer().beforeSend = nullptr;
  unsetenv(kUrlVariable);
  unsetenv(kSignInVariable);
  Stop();
  std::error_code ignored;
  // The server is stopped before its files are removed, and the error code keeps a failed removal
  // from throwing out of the destructor.
  std::filesystem::remove_all(m_folder, ignored);
}

void TestAccountServer::Restart() {
  Stop();
  // The port is read back from the end of the address, so the address that the game already holds
  // stays valid.
  m_server.emplace(m_folder / "accounts.db", std::stoi(AfterLast(':', m_url)));
}

Json TestAccountServer::Post(const auto& request) const {
  AwaitForwarded();
  const std::string url = Format("{0}/{1}", m_url, request.UserLogType);
  const HttpResponse response = Http::Send(HttpRequest::Post(url, ToJson(request).ToString(), "application/json"));
  const auto envelope = FromJson<JsonParseData>(Json::Parse(response.body));
  EXPECT_NE(envelope.ErrorCode, EErrorCode::INVALID) << url;
  // ResponseData is JSON packed as text inside the JSON envelope, hence the second parse. Text
  // that doesn't parse gives a null Json.
  return Json::TryParse(envelope.ResponseData).value_or(Json());
}

CResponseLogin TestAccountServer::Account() const {
  // The first login names a device that doesn't hold the account, just to learn which one does;
  // the second repeats it as the holder.
  const CResponseLogin account = FromJson<CResponseLogin>(Post(CLogin{CUserLog{0, m_signInId, kAnyDevice}, "test"}));
  // Any other device learns no more than which one holds the account.
  if (account.DeviceID.empty() || account.DeviceID == kAnyDevice) return account;
  return FromJson<CResponseLogin>(Post(CLogin{CUserLog{0, m_signInId, account.DeviceID}, "test"}));
}

CUserLog TestAccountServer::Head() const {
  // Asked anew for each change, so the record names the present holder even after LinkTo. It costs
  // one or two logins, which makes SetPurse four to six requests.
  const CResponseLogin account = Account();
  return {account.PID, m_signInId, account.DeviceID.empty() ? kAnyDevice : account.DeviceID};
}

void TestAccountServer::SetPurse(std::int64_t chips, std::int64_t cash) {
  Post(CUpdateChip{Head(), chips});
  Post(CUpdateCash{Head(), cash});
}

void TestAccountServer::SetItem(int id, int count) { Post(CBuyItem{Head(), id, count}); }
void TestAccountServer::SetTutorialStep(int step) { Post(CChangeTutorialStep{Head(), step}); }
void TestAccountServer::SetClearedStages(int count) { Post(CClearStage{Head(), count}); }
void TestAccountServer::LinkTo(const std::string& deviceId) {
  Post(CChangeDevice{CUserLog{Account().PID, m_signInId, deviceId}});
}

// Needs `m_faulty`, which Fail and FailAtRandom create before they install their hooks.
void TestAccountServer::Divert(HttpRequest& request, Fault fault) {
  const std::string path = Format("/{0}", fault);
  // The real address is kept for the two faults that still carry the request out.
  const std::string realUrl = std::exchange(request.url, m_faulty->Url(path));
  // Both are carried out at once, as the real server would, and the faulty server then holds or delays the answer.
  const auto forward = [realUrl](const LoopbackServer::Request& incoming, std::promise<void>& done) {
    HttpResponse answer = Http::Send(HttpRequest::Post(realUrl, incoming.body, "application/json"));
    done.set_value();
    return LoopbackServer::Reply{std::move(answer.body), answer.status};
  };
  switch (fault) {
    case Refused: request.url = kClosedPort; break;
    case Status500: m_faulty->Answer(path, R"({"ErrorCode":0})", 500); break;
    case Garbage: m_faulty->Answer(path, "<html>Welcome to the hotel's network</html>"); break;
    case CutBody: m_faulty->Answer(path, R"({"ErrorCode":0,"Respon)"); break;
    case Timeout:
      m_faulty->NeverAnswer(path);
      // The game gives up after 50 ms, so a test needn't sit through the usual time-out.
      request.timeout = TimeSpan::FromMilliseconds(50);
      break;
    case LostAnswer: {
      // Shared, because the handler outlives this call and fulfils the promise on a thread of the
      // faulty server.
      auto done = std::make_shared<std::promise<void>>();
      m_forwarded = done->get_future().share();
      m_faulty->NeverAnswer(path, [=](const LoopbackServer::Request& incoming) { forward(incoming, *done); });
      request.timeout = TimeSpan::FromMilliseconds(250);
      break;
    }
    case SlowAnswer:
      m_faulty->Handle(path, [=](const LoopbackServer::Request& incoming) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kSlowAnswer.TotalMilliseconds()));
        // Nothing waits on this promise; forward merely needs one to fulfil. `m_forwarded` is left
        // alone here.
        std::promise<void> done;
        return forward(incoming, done);
      });
      break;
    default:
      // The remaining faults bear the names of the server's error codes, so the name itself goes
      // into a well-formed envelope.
      m_faulty->Answer(path, Json(Json::Object{{"ErrorCode", EnumName(fault)}, {"ResponseData", "{}"}}).ToString());
  }
}

void TestAccountServer::AwaitForwarded() const {
  constexpr auto kPatience = std::chrono::seconds(10);
  // The future is invalid until the first LostAnswer. Once that request is carried out it stays
  // ready, and later calls return at once. The limit turns a lost request into a test failure
  // instead of a hang.
  if (m_forwarded.valid() && m_forwarded.wait_for(kPatience) != std::future_status::ready) {
    ADD_FAILURE() << "A request that lost its answer never reached the accounts";
  }
}

void TestAccountServer::Watch() {
  m_requests.clear();
  CUserLogWriter::Writer().beforeSend = [this](HttpRequest& request) {
    m_requests.push_back(AfterLast('/', request.url));
    AwaitForwarded();
  };
}

void TestAccountServer::Fail(size_t number, Fault fault) {
  m_requests.clear();
  m_faulty.emplace();  // anew, which frees the thread that the last time-out holds
  CUserLogWriter::Writer().beforeSend = [=, this](HttpRequest& request) {
    m_requests.push_back(AfterLast('/', request.url));
    AwaitForwarded();
    // The request has already been added, so number 1 matches when the list holds two. The list
    // goes on growing, so later requests pass untouched.
    if (m_requests.size() == number + 1) Divert(request, fault);
  };
}

void TestAccountServer::FailAtRandom(double chance, std::uint64_t seed) {
  m_requests.clear();
  m_faulty.emplace();
  // The generator lives in the hook and keeps its state between requests: the same seed and the
  // same run of requests meet the same faults.
  CUserLogWriter::Writer().beforeSend = [this, chance, random = std::mt19937_64(seed)](HttpRequest& request) mutable {
    m_requests.push_back(AfterLast('/', request.url));
    AwaitForwarded();
    // The draw is 0 to 999. A chance of 0.25 diverts draws below 250; 0 diverts none and 1 diverts
    // all.
    if (static_cast<double>(random() % 1000) >= chance * 1000) return;
    // Those that reach the accounts would leave the device behind the server until the next login.
    std::vector<Fault> faults = EnumValues<Fault>();
    std::erase_if(faults, [](Fault fault) { return fault == LostAnswer || fault == SlowAnswer; });
    const Fault fault = faults[random() % faults.size()];
    if (fault == Fault::Timeout) m_faulty.emplace();  // each time-out holds a thread of the server until it goes
    Divert(request, fault);
  };
}
