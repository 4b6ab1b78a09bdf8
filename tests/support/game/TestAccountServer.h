#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "account_server/AccountServer.h"
#include "base/TimeSpan.h"
#include "online/account/webapi/AccountRecords.h"
#include "support/base/LoopbackServer.h"

// The real account server, on a thread of the test. As under ./play, the game finds it and the sign-in id in the
// environment, also after a restart.
//
//   TestAccountServer server;
//   Launch();
//   server.Fail(1, TestAccountServer::Fault::Timeout);  // the second request from now
struct HttpRequest;

class TestAccountServer {
 public:
  // The last five are answers with that error code. A request that meets one of the first five, or of the last five,
  // never reaches the accounts. LostAnswer is carried out and then never answered; SlowAnswer is carried out and
  // answered after kSlowAnswer.
  NESTED_ENUM(Fault, Refused, Status500, Timeout, Garbage, CutBody, LostAnswer, SlowAnswer, INVALID, WEB_ERROR,
              DATABASE_ERROR, CHANGEDEVICE_ERROR, MISMATCH_DEVICEID_ERROR);
  static constexpr TimeSpan kSlowAnswer = TimeSpan(0, 0, 2);

  explicit TestAccountServer(std::string signInId = "tester");
  ~TestAccountServer();

  // Restart keeps the file and the port.
  void Stop() { m_server.reset(); }
  void Restart();

  // What the server holds. It makes the account when there is none.
  AccountWebAPI::CResponseLogin Account() const;
  // These change the account behind the game's back: log in afterwards.
  void SetPurse(std::int64_t chips, std::int64_t cash);
  void SetItem(int id, int count);
  void SetTutorialStep(int step);
  void SetClearedStages(int count);
  void LinkTo(const std::string& deviceId);

  // Notes the kinds of the game's requests ("BuyItem") from now until the end of this run, and lifts any fault.
  void Watch();
  const std::vector<std::string>& Requests() const { return m_requests; }
  // Watches, and lets one request meet the fault: the next one is number 0.
  void Fail(size_t number, Fault fault);
  // Watches, and lets each request meet a fault of any kind by this chance, drawn from the seed.
  void FailAtRandom(double chance, std::uint64_t seed);

 private:
  AccountWebAPI::CUserLog Head() const;
  Json Post(const auto& request) const;
  void Divert(HttpRequest& request, Fault fault);
  // Until a diverted request that the accounts carry out has reached them, so that none overtakes it.
  void AwaitForwarded() const;

  std::string m_signInId;
  std::filesystem::path m_folder;
  std::optional<AccountServer> m_server;
  std::string m_url;
  std::optional<LoopbackServer> m_faulty;
  std::vector<std::string> m_requests;
  std::shared_future<void> m_forwarded;
};
