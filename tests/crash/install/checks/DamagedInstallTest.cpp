// A damaged install: each file that a short offline run opens is zeroed, cut in half or filled with garbage in turn,
// and the game must either play on or tell the player in a message box that it cannot go on. A run that does
// neither within its time is stuck. Each run has a copy of the install of its own: links to the built files, beside a
// link to the player, which finds its content from where it lies.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Paths.h"
#include "base/SeededRandom.h"
#include "base/Text.h"
#include "crash/checks/CrashRig.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kDamages[] = {"zeroed", "halved", "garbage"};
constexpr auto kRunTime = 90s;  // of the wall clock; the player gives up sooner on what does not come

enum class Outcome { PlaysOn, ShowsTheBox, Stuck };
constexpr const char* kOutcomes[] = {"plays on", "box", "STUCK"};
void PrintTo(Outcome outcome, std::ostream* out) { *out << kOutcomes[static_cast<int>(outcome)]; }

// Archives of the run whose damage, of any kind, must end one way: the starting equipment has its shipped stand-in,
// and the first field's leaves and a target's sound are only for show; the first field and its target have none.
const std::map<std::string, Outcome> kArchiveOutcomes = {
    {"streaming/aos/bow_practice.zip", Outcome::PlaysOn},   {"streaming/aos/arrow_practice.zip", Outcome::PlaysOn},
    {"streaming/aos/scope_practice.zip", Outcome::PlaysOn}, {"streaming/aos/arm_practice.zip", Outcome::PlaysOn},
    {"streaming/aos/meadowleaves.zip", Outcome::PlaysOn},   {"streaming/aos/hitstraw1.zip", Outcome::PlaysOn},
    {"streaming/aos/meadow.zip", Outcome::ShowsTheBox},     {"streaming/aos/targetround.zip", Outcome::ShowsTheBox},
};

struct Trial {
  std::string file;  // under share/ravelin
  int damage = 0;
  Outcome outcome = Outcome::Stuck;
  std::string said;  // the player's last line
};

std::string Damaged(const std::string& bytes, int damage, uint32_t seed) {
  if (damage == 0) return std::string(bytes.size(), '\0');
  if (damage == 1) return bytes.substr(0, bytes.size() / 2);
  SeededRandom random(seed);
  std::string garbage(bytes.size(), '\0');
  for (char& byte : garbage) byte = static_cast<char>(random.Next());
  return garbage;
}

// An install of links: the player in bin/, the content in share/ravelin/.
class Install {
 public:
  explicit Install(const fs::path& folder) : m_folder(folder) {
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "share");
    const fs::path player = CrashRig::Program("ravelin-install-player");
    std::error_code elsewhere;
    fs::create_hard_link(player, Player(), elsewhere);
    if (elsewhere) fs::copy_file(player, Player());
    fs::copy(Paths::Program().parent_path() / "share/ravelin", Content(),
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
  }

  fs::path Player() const { return m_folder / "bin/ravelin-install-player"; }
  fs::path Content() const { return m_folder / "share/ravelin"; }

  // Plays once, in a new home; `file` is damaged for that run alone.
  Trial Play(const std::string& file, int damage) {
    Trial run{file, damage};
    const fs::path target = Content() / file;
    const fs::path original = Paths::Program().parent_path() / "share/ravelin" / file;
    if (!file.empty()) {
      fs::remove(target);
      std::ofstream(target, std::ios::binary) << Damaged(Files::Read(original), damage, std::hash<std::string>()(file));
    }
    const fs::path home = m_folder / "home";
    fs::remove_all(home);
    {
      Child game(Player(), {"--gtest_brief=1"}, {{"INSTALL_HOME", home.string()}, {"INSTALL_JOURNAL", "3"}}, 3,
                 m_folder / "game.log");
      const auto deadline = std::chrono::steady_clock::now() + kRunTime;
      for (bool isLast = false; !isLast;) {
        isLast = game.Ended() || std::chrono::steady_clock::now() > deadline;
        for (const std::string& line : game.Lines(50ms)) {
          run.said = line;
          if (line == "played") run.outcome = Outcome::PlaysOn;
          if (line.starts_with("box ")) run.outcome = Outcome::ShowsTheBox;
        }
      }
      if (!game.Ended()) run.said = "still running after " + std::to_string(kRunTime.count()) + " s";
      if (game.Ended().value_or(-1) != 0) run.outcome = Outcome::Stuck;
    }
    if (!file.empty()) {
      fs::remove(target);
      fs::create_hard_link(original, target);
    }
    return run;
  }

 private:
  fs::path m_folder;
};

// The files of the content that one sound run opens.
std::vector<std::string> FilesOpenedBy(Install& install) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  std::map<int, std::string> folders;
  const auto add = [&](const fs::path& folder, const std::string& name) {
    folders[inotify_add_watch(watch, folder.c_str(), IN_OPEN)] = name;
  };
  add(install.Content(), "");
  for (const auto& entry : fs::recursive_directory_iterator(install.Content())) {
    if (entry.is_directory()) add(entry.path(), fs::relative(entry.path(), install.Content()).string() + "/");
  }
  const Trial run = install.Play("", 0);
  EXPECT_EQ(run.outcome, Outcome::PlaysOn) << "an undamaged install plays: " << run.said;

  std::set<std::string> opened;
  alignas(inotify_event) char block[65536];
  for (ssize_t count; (count = read(watch, block, sizeof block)) > 0;) {
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(block + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.insert(folders[event->wd] + event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  return {opened.begin(), opened.end()};
}

TEST(DamagedInstallTest, EveryDamagedFilePlaysOnOrSaysSo) {
  const fs::path folder = CrashRig::NewFolder("install");
  const int workers = std::max(1, CrashRig::Variable("RAVELIN_JOBS", 3));
  std::vector<std::unique_ptr<Install>> installs;
  for (int worker = 0; worker < workers; ++worker) {
    installs.push_back(std::make_unique<Install>(folder / std::to_string(worker)));
  }
  const std::vector<std::string> files = FilesOpenedBy(*installs.front());
  ASSERT_GT(files.size(), 50u) << "the run opens the content";
  for (const auto& [archive, outcome] : kArchiveOutcomes) {
    EXPECT_TRUE(std::ranges::count(files, archive)) << "the run opens " << archive;
  }

  // The plain build damages every file in every way. The sanitizers slow each run down tenfold, so under them every
  // third file is damaged in one way, the way turning from file to file.
  std::vector<std::pair<std::string, int>> plan;
  for (size_t index = 0; index < files.size(); ++index) {
    for (int damage = 0; damage < 3; ++damage) {
      const bool isSample = index % 3 == 0 && damage == static_cast<int>(index / 3 % 3);
      if (!CrashRig::IsSanitized() || isSample) plan.emplace_back(files[index], damage);
    }
  }
  std::vector<Trial> runs(plan.size());
  std::atomic<size_t> next = 0;
  std::vector<std::thread> threads;
  for (const auto& install : installs) {
    threads.emplace_back([&, install = install.get()] {
      for (size_t index; (index = next++) < plan.size();)
        runs[index] = install->Play(plan[index].first, plan[index].second);
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::map<Outcome, int> counts;
  std::ofstream report(folder / "report.txt");
  for (const Trial& run : runs) {
    ++counts[run.outcome];
    report << run.file << " " << kDamages[run.damage] << ": " << kOutcomes[static_cast<int>(run.outcome)] << ": "
           << run.said << "\n";
    if (run.outcome == Outcome::Stuck) ADD_FAILURE() << run.file << " " << kDamages[run.damage] << ": " << run.said;
    const auto expected = kArchiveOutcomes.find(run.file);
    if (expected != kArchiveOutcomes.end() && run.outcome != Outcome::Stuck) {
      EXPECT_EQ(run.outcome, expected->second) << run.file << " " << kDamages[run.damage] << ": " << run.said;
    }
  }
  std::printf("Damaged install: %zu files, %zu runs: %d play on, %d show the message box, %d stuck (%s)\n",
              files.size(), runs.size(), counts[Outcome::PlaysOn], counts[Outcome::ShowsTheBox], counts[Outcome::Stuck],
              (folder / "report.txt").c_str());
  if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
