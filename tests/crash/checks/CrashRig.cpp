/*
 * Runs programs as child processes and judges what they report. Child owns one process and the
 * pipe its lines come through; AccountServerProcess keeps a Child, talks to it over HTTP, and
 * holds on to folder and port so that a killed server can come back in the same place. Ledger
 * starts nothing: Take feeds it line by line, FaultsIn and LossesIn compare a found state with it,
 * and Adopt makes a found state the new base.
 */
#include "CrashRig.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "base/Cipher.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Http.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace {

constexpr int kLinkedToAnotherDevice = -96;  // the login's error code for an account that another device holds
constexpr auto kServerStartTime = std::chrono::seconds(10);

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

Child::Child(const std::string& program, const std::vector<std::string>& arguments, const Environment& environment,
             int pipeDescriptor, const std::filesystem::path& log) {
  int ends[2];
  // Both ends close on exec, so other children do not inherit them. The copy that dup2 makes loses
  // that flag, which leaves this child its pipeDescriptor.
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("pipe");
  m_pipe = ends[0];
  // Lines reads until nothing is left; a blocking read would hang there while the child is alive
  // and silent.
  fcntl(m_pipe, F_SETFL, O_NONBLOCK);

  std::vector<std::string> texts{program};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  // A child that is killed, or ends with _Exit, never removes what it made in the temporary folder: it makes it
  // beside its log, in the test's own folder, which goes with the test.
  const std::filesystem::path scratch = log.parent_path() / "tmp";
  std::filesystem::create_directories(scratch);
  Environment given = environment;
  given.emplace_back("TMPDIR", scratch.string());
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    // The = keeps longer names apart: a given HOME replaces the inherited HOME=/root but leaves
    // HOMEPAGE=x alone.
    const auto isGiven = [&](const auto& variable) { return text.starts_with(variable.first + "="); };
    if (std::ranges::none_of(given, isGiven)) variables.emplace_back(text);
  }
  for (const auto& [name, value] : given) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order. The pipe comes last because pipeDescriptor may be standard
  // output, as for the account server: standard error already has its copy of the log by then and
  // keeps it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], pipeDescriptor);
  const int result = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While a write end stayed open here, the pipe would not report its end after the child is gone.
  close(ends[1]);
  if (result != 0) {
    errno = result;
    Fail("Cannot start " + program);
  }
}

Child::~Child() {
  Kill();
  close(m_pipe);
}

// A child already collected is left alone, since its number may belong to another process by now.
// SIGKILL also ends a paused child, and the wait leaves no zombie.
void Child::Kill() {
  if (m_exitCode || m_pid < 0) return;
  kill(m_pid, SIGKILL);
  int status = 0;
  waitpid(m_pid, &status, 0);
  m_exitCode = -SIGKILL;
}

void Child::Pause(bool isPaused) {
  if (!m_exitCode) kill(m_pid, isPaused ? SIGSTOP : SIGCONT);
}

// Asks without waiting. A child can be collected only once, so the answer is kept for later calls.
// Exit code 3 gives 3; death by signal 11 gives -11.
std::optional<int> Child::Ended() {
  if (m_exitCode) return m_exitCode;
  int status = 0;
  if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return m_exitCode;
}

std::vector<std::string> Child::Lines(std::chrono::milliseconds wait) {
  pollfd watched{.fd = m_pipe, .events = POLLIN};
  poll(&watched, 1, static_cast<int>(wait.count()));
  char block[4096];
  ssize_t count = 0;
  while ((count = read(m_pipe, block, sizeof block)) > 0) m_partial.append(block, count);
  std::vector<std::string> lines;
  // Text after the last newline stays in m_partial: from ab, a newline and cd, this call returns
  // ab, and cd waits for its own newline.
  for (size_t end = m_partial.find('\n'); end != std::string::npos; end = m_partial.find('\n')) {
    lines.push_back(m_partial.substr(0, end));
    m_partial.erase(0, end + 1);
  }
  return lines;
}

AccountServerProcess::AccountServerProcess(const std::filesystem::path& folder) : m_folder(folder) { Start(); }

// The old server goes first, since the new one uses the same database and port. The first start
// passes port 0 and learns the real one from the line the server prints; later starts pass that
// one again. Throws when the child ends or the time runs out without a line.
void AccountServerProcess::Start() {
  m_child.reset();
  m_child.emplace(CrashRig::Program("ravelin-account-server"),
                  std::vector<std::string>{"--db", (m_folder / "accounts.db").string(), "--port",
                                           std::to_string(m_port), "--end-with-parent"},
                  Environment{}, STDOUT_FILENO, m_folder / "server.log");
  const auto deadline = std::chrono::steady_clock::now() + kServerStartTime;
  while (std::chrono::steady_clock::now() < deadline) {
    for (const std::string& line : m_child->Lines(std::chrono::milliseconds(100))) {
      m_url = line;
      m_port = std::stoi(line.substr(line.rfind(':') + 1));
      return;
    }
    if (m_child->Ended()) break;
  }
  throw std::runtime_error("The account server did not start; see " + (m_folder / "server.log").string());
}

// The account comes as JSON text inside JSON, hence two parses. Only a call made as kTestDevice
// asks again, so the repeat, made as the holder, takes its answer as it is.
Json AccountServerProcess::Account(const std::string& signInId, const std::string& device) const {
  const Json request = Json::Object{
      {"UserLogType", 1}, {"PID", 0}, {"GoogleID", signInId}, {"DeviceID", device}, {"ClientVersion", "crash test"}};
  const HttpResponse response = Http::Send(HttpRequest::Post(m_url + "/Login", request.ToString(), "application/json"));
  if (!response.Ok()) throw std::runtime_error("The account server does not answer: " + response.error);
  const Json answer = Json::Parse(response.body);
  const Json account = Json::Parse(answer["ResponseData"].AsString());
  // Another device hears only whose the account is; asking again as the device that holds it reads it whole.
  const bool isElsewhere = answer["ErrorCode"].AsInt() == kLinkedToAnotherDevice;
  return isElsewhere && device == kTestDevice ? Account(signInId, account["DeviceID"].AsString()) : account;
}

// Logs in first, because the head needs the account's PID and the device that holds it; without
// such a device the test's own is sent.
void AccountServerProcess::Write(const std::string& signInId, int kind, const char* name, Json::Object members) const {
  const Json account = Account(signInId);
  const std::string device = account["DeviceID"].AsString();
  Json::Object request{{"UserLogType", kind},
                       {"PID", account["PID"]},
                       {"GoogleID", signInId},
                       {"DeviceID", device.empty() ? kTestDevice : device}};
  request.insert(request.end(), members.begin(), members.end());
  const HttpResponse response =
      Http::Send(HttpRequest::Post(Format("{0}/{1}", m_url, name), Json(request).ToString(), "application/json"));
  if (!response.Ok() || Json::Parse(response.body)["ErrorCode"].AsInt() != 0) {
    throw std::runtime_error(Format("The account server refused {0}: {1}", name, response.body));
  }
}

int Ledger::MedalRank(const std::string& sprite) {
  if (sprite == "IconMedalGold") return 3;
  if (sprite == "IconMedalSilver") return 2;
  if (sprite == "IconMedalBronze") return 1;
  return 0;
}

// Without a leading "shown" a line speaks of the confirmed state: "chips 900" sets
// confirmed.chips, "shown chips 900" sets shown.chips. Only confirmed lines settle what is under
// way. Unknown words are passed over, but a missing or unreadable number throws.
bool Ledger::Take(const std::string& line) {
  const std::vector<std::string> words = Text::Split(line, ' ');
  if (words.empty()) return false;
  const auto number = [&](size_t index) { return std::stoll(words.at(index)); };
  const bool isShown = words[0] == "shown";
  State& state = isShown ? shown : confirmed;
  const size_t at = isShown ? 1 : 0;
  const std::string what = words.size() > at ? words[at] : "";

  if (isShown && what == "end") return true;
  if (words[0] == "trouble") {
    troubles.push_back(line);
  } else if (words[0] == "unsettled" && words.size() > 1 && words[1] == "goods") {
    unsettledGoods = pendingGoods;
  } else if (words[0] == "unsettled" && words.size() > 1) {
    // Saves the leeway so that the next confirmed balance falls back to it and not to zero. After
    // "pending chips +500" and "unsettled chips", a "chips 900" still allows 500 more, until
    // Adopt.
    Leeway& leeway = words[1] == "cash" ? cash : chips;
    (words[1] == "cash" ? unsettledCash : unsettledChips) = leeway;
  } else if (words[0] == "pending" && words.size() > 2) {
    // pending spend 60 | pending chips +500 | pending cash -10 | pending goods 3 | pending stage 4
    const std::string& kind = words[1];
    // "spend 60" becomes -60 and, not being cash, adds 60 to chips.down; "cash -10" adds 10 to
    // cash.down.
    const std::int64_t amount = kind == "spend" ? -number(2) : number(2);
    if (kind == "stage") {
      pendingStages.insert(static_cast<int>(amount));
    } else if (kind == "goods") {
      // Goods do not add up as balances do: 3 and then 2 stays 3, and a negative amount leaves -1
      // for good until it is settled.
      pendingGoods = amount < 0 || pendingGoods < 0 ? -1 : std::max(pendingGoods, amount);
    } else {
      Leeway& leeway = kind == "cash" ? cash : chips;
      (amount < 0 ? leeway.down : leeway.up) += amount < 0 ? -amount : amount;
    }
  } else if (what == "chips" || what == "cash") {
    (what == "chips" ? state.chips : state.cash) = number(at + 1);
    if (!isShown) (what == "chips" ? chips : cash) = what == "chips" ? unsettledChips : unsettledCash, ++confirmations;
  } else if (what == "item") {
    state.items[static_cast<int>(number(at + 1))] = static_cast<int>(number(at + 2));
    if (!isShown) pendingGoods = unsettledGoods, ++confirmations;
  } else if (what == "medal") {
    const int stage = static_cast<int>(number(at + 1));
    int& rank = state.medals[stage];
    // A confirmed medal never falls, so bronze after gold stays 3; a shown one is taken as it is,
    // or a loss would be hidden.
    rank = isShown ? MedalRank(words.at(at + 2)) : std::max(rank, MedalRank(words.at(at + 2)));
    if (!isShown) pendingStages.erase(stage), ++confirmations;
  }
  return false;
}

std::vector<std::string> Ledger::FaultsIn(const State& found) const {
  std::vector<std::string> faults;
  const auto balance = [&](const char* name, const std::optional<std::int64_t>& had,
                           const std::optional<std::int64_t>& has, const Leeway& leeway) {
    if (!had || !has) return;
    // With 1000 confirmed, 60 down and 500 up, 940 to 1500 passes; 939 is lost and 1501 gained. A
    // negative up turns the check for gains off.
    const bool isLost = *has < *had - leeway.down;
    const bool isGained = leeway.up >= 0 && *has > *had + leeway.up;
    if (isLost || isGained) {
      faults.push_back(Format("{0} {1}: {2} confirmed, -{3} +{4} under way, {5} found", name,
                              isLost ? "lost" : "gained", *had, leeway.down, leeway.up, *has));
    }
  };
  balance("chips", confirmed.chips, found.chips, chips);
  balance("cash", confirmed.cash, found.cash, cash);

  int grown = 0;
  for (const auto& [id, count] : confirmed.items) {
    const int held = found.items.contains(id) ? found.items.at(id) : 0;
    if (held < count) faults.push_back(Format("item {0} lost: {1} confirmed, {2} found", id, count, held));
    // One purchase adds one kind of goods, so a single item may grow, by up to pendingGoods. With
    // 3 under way, an item going from 2 to 5 passes, but a second item that grows is a fault even
    // by one.
    const bool isWithinAPurchase = pendingGoods < 0 || held - count <= pendingGoods;
    if (held > count && (++grown > 1 || !isWithinAPurchase)) {
      faults.push_back(
          Format("item {0} gained: {1} confirmed, {2} under way, {3} found", id, count, pendingGoods, held));
    }
  }

  int cleared = 0;
  for (const auto& [stage, rank] : confirmed.medals) cleared += rank > 0;
  if (!found.medals.empty()) {
    for (const auto& [stage, rank] : confirmed.medals) {
      const int held = found.medals.contains(stage) ? found.medals.at(stage) : 0;
      if (held < rank)
        faults.push_back(Format("medal of stage {0} lost: rank {1} confirmed, {2} found", stage, rank, held));
    }
    for (const auto& [stage, rank] : found.medals) {
      const int had = confirmed.medals.contains(stage) ? confirmed.medals.at(stage) : 0;
      if (rank > had && !pendingStages.contains(stage)) {
        faults.push_back(Format("medal of stage {0} gained: rank {1} confirmed, {2} found", stage, had, rank));
      }
    }
  }
  if (found.cleared) {
    // Each pending stage may have been won already: 4 cleared and 1 pending allow 5. The lower
    // bound is clearedFloor, as the server may not have heard of later wins.
    const int most = cleared + static_cast<int>(pendingStages.size());
    if (*found.cleared < clearedFloor) {
      faults.push_back(
          Format("cleared stages lost: {0} shown after the last start, {1} found", clearedFloor, *found.cleared));
    } else if (*found.cleared > most) {
      faults.push_back(Format("cleared stages gained: at most {0} won, {1} found", most, *found.cleared));
    }
  }
  return faults;
}

std::vector<std::string> Ledger::LossesIn(const State& found) const {
  std::vector<std::string> losses = FaultsIn(found);
  // Chosen by the message text, so in FaultsIn each loss must say " lost" and no gain may.
  std::erase_if(losses, [](const std::string& fault) { return !Text::Contains(fault, " lost"); });
  return losses;
}

void Ledger::Adopt(const State& found) {
  if (found.chips) confirmed.chips = found.chips;
  if (found.cash) confirmed.cash = found.cash;
  // Only goods already confirmed are followed: one missing from the found state drops to 0, and
  // new ones are not added.
  for (auto& [id, count] : confirmed.items) count = found.items.contains(id) ? found.items.at(id) : 0;
  for (const auto& [stage, rank] : found.medals) confirmed.medals[stage] = std::max(confirmed.medals[stage], rank);
  clearedFloor = 0;
  for (const auto& [stage, rank] : confirmed.medals) clearedFloor += rank > 0;
  chips = {}, cash = {}, unsettledChips = {}, unsettledCash = {}, pendingGoods = 0, unsettledGoods = 0;
  pendingStages.clear();
}

namespace CrashRig {

std::filesystem::path Program(const std::string& name) { return Paths::Program() / name; }

std::filesystem::path NewFolder(const std::string& name) {
  const auto folder =
      std::filesystem::temp_directory_path() / Format("ravelin-{0}-{1}", name, Hex::Encode(Cipher::RandomBytes(6)));
  std::filesystem::create_directories(folder);
  return folder;
}

// An unset or empty variable gives the fallback; text that does not start with a number throws
// from std::stoi.
int Variable(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

bool IsSanitized() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return true;
#else
  return false;
#endif
}

}  // namespace CrashRig
