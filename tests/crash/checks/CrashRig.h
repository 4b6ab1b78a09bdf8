#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"

using Environment = std::vector<std::pair<std::string, std::string>>;

// A program of build/bin, started by the test with a pipe on one of its descriptors; killed when this goes.
class Child {
 public:
  Child(const std::string& program, const std::vector<std::string>& arguments, const Environment& environment,
        int pipeDescriptor, const std::filesystem::path& log);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return m_pid; }
  void Kill();  // with SIGKILL, at once
  void Pause(bool isPaused);
  // The exit code, once the child has ended by itself.
  std::optional<int> Ended();
  // The whole lines that have come down the pipe since the last call; waits up to that long for the first.
  std::vector<std::string> Lines(std::chrono::milliseconds wait = {});

 private:
  pid_t m_pid = -1;
  int m_pipe = -1;
  std::string m_partial;
  std::optional<int> m_exitCode;
};

// The real account server, on its own file and port.
class AccountServerProcess {
 public:
  explicit AccountServerProcess(const std::filesystem::path& folder);

  const std::string& Url() const { return m_url; }
  void Kill() { m_child.reset(); }
  void Start();

  // What the server holds, as a login from the device that holds the account answers it.
  Json Account(const std::string& signInId) const { return Account(signInId, kTestDevice); }
  // One write of the API, with these members beside the head.
  void Write(const std::string& signInId, int kind, const char* name, Json::Object members) const;

 private:
  static constexpr char kTestDevice[] = "the test's own";

  Json Account(const std::string& signInId, const std::string& device) const;

  std::filesystem::path m_folder;
  std::string m_url;
  int m_port = 0;
  std::optional<Child> m_child;
};

// What the game side has said: the last confirmed state, what may be under way, and what it showed at its start.
// Against it, a loss, a gain and a duplicate are all faults.
struct Ledger {
  struct State {
    std::optional<std::int64_t> chips;
    std::optional<std::int64_t> cash;
    std::map<int, int> items;    // only the goods that were bought
    std::map<int, int> medals;   // 0 none, 1 bronze, 2 silver, 3 gold
    std::optional<int> cleared;  // the stages that the server counts as cleared
  };

  // How far a balance may have moved by what is under way; -1 is no bound.
  struct Leeway {
    std::int64_t down = 0;
    std::int64_t up = 0;
  };

  // Takes one line of the player; true when it completes a report of what is shown.
  bool Take(const std::string& line);
  // What a report or the server holds that the confirmed state does not explain; empty when all is as it should be.
  std::vector<std::string> FaultsIn(const State& found) const;
  // Only the losses among them, for a home that another copy of the game shares.
  std::vector<std::string> LossesIn(const State& found) const;
  // From now on, what the restarted game showed is the confirmed state.
  void Adopt(const State& found);

  static int MedalRank(const std::string& sprite);

  State confirmed;
  State shown;
  Leeway chips;
  Leeway cash;
  // What a write whose answer never came may have moved, kept until the restarted game shows the server's balance.
  Leeway unsettledChips;
  Leeway unsettledCash;
  std::int64_t unsettledGoods = 0;
  std::int64_t pendingGoods = 0;  // how many of one kind of goods a purchase under way may add; -1 any
  std::set<int> pendingStages;
  int clearedFloor = 0;  // the server has heard of the stages that the last restarted game showed
  int confirmations = 0;
  std::vector<std::string> troubles;
};

namespace CrashRig {

std::filesystem::path Program(const std::string& name);  // beside the test program
std::filesystem::path NewFolder(const std::string& name);
int Variable(const char* name, int fallback);
// Holds when the tests were built with a sanitizer, whose runtime must be loaded first and slows the game down.
bool IsSanitized();

}  // namespace CrashRig
