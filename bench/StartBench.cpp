#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Budget.h"
#include "support/base/TemporaryHome.h"

namespace {

// The game beside this program, as a player starts it: without a display, so the frame is drawn off screen.
class GameProcess {
 public:
  GameProcess() {
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ravelin";
    const std::string path = game.string();
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return;
    m_log = pipe[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    std::vector<char*> arguments{const_cast<char*>(path.c_str()), const_cast<char*>("--verbose"), nullptr};
    if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, arguments.data(), environ) != 0) m_pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
  }

  ~GameProcess() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
    if (m_log >= 0) ::close(m_log);
  }

  // Asks the game to close, as the window's close button does, and waits for it to finish: what it leaves behind,
  // such as the driver's compiled shaders, is then on the disk. A game that has not closed in a while is killed.
  void Close() {
    constexpr auto kPatience = std::chrono::seconds(10);
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) return;  // the destructor kills it
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_pid = 0;
  }

  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // False when the game ended before it logged the line.
  bool WaitForLine(const std::string& wanted) {
    std::string log;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; m_log >= 0 && (count = ::read(m_log, buffer.data(), buffer.size())) > 0;) {
      log.append(buffer.data(), static_cast<size_t>(count));
      if (log.find(wanted) != std::string::npos) return true;
    }
    return false;
  }

 private:
  pid_t m_pid = 0;
  int m_log = -1;
};

constexpr char kFirstFrameLine[] = "The first frame is on screen";

// From the start of the process to its first frame, as a player starts the game again: the program and its content
// were read once, and the graphics driver kept the shaders that it compiled then in its cache, beside the game's.
void FirstFrame(benchmark::State& state) {
  TemporaryHome home;
  home.SetVariable("SDL_VIDEODRIVER", "offscreen");
  home.SetVariable("SDL_AUDIODRIVER", "dummy");
  home.SetVariable("MESA_SHADER_CACHE_DISABLE", "false");
  std::filesystem::create_directories(home.Path() / "cache");  // the driver keeps no cache in a folder that is missing
  GameProcess earlier;
  if (!earlier.WaitForLine(kFirstFrameLine)) state.SkipWithError("The game drew no frame");
  earlier.Close();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GameProcess game;
    if (!game.WaitForLine(kFirstFrameLine)) state.SkipWithError("The game drew no frame");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Budget::Milliseconds(state, 400);
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
