/*
 * Runs the Subversion client as a child process and reads its answers from the text it prints.
 * systemCommand starts the client with both output streams on pipes, logs what it complains about
 * and returns the rest. The public functions search that text line by line, and a client that
 * could not start looks like one that printed nothing.
 */
#include "services/versioncontrol/SystemCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <filesystem>
#include <future>
#include <vector>

#include "base/Text.h"
#include "core/Debug.h"

namespace SystemCommand {
namespace {

class Pipe {
 public:
  Pipe() {
    // Close-on-exec keeps the raw ends out of the client; the copies made for its output do not
    // carry the flag. If no pipe can be made, both ends are -1 and a read returns empty text.
    if (pipe2(m_ends.data(), O_CLOEXEC) != 0) m_ends = {-1, -1};
  }
  // A copy would close the same descriptors a second time.
  Pipe(const Pipe&) = delete;
  ~Pipe() {
    for (int& end : m_ends) Close(end);
  }

  int WriteEnd() const { return m_ends[1]; }

  // Until the other process closes its end.
  std::string ReadAll() {
    // Our own write end has to go first: while it is open, read never reports the end and this
    // would wait forever.
    Close(m_ends[1]);
    std::string text;
    std::array<char, 4096> buffer;
    while (true) {
      const ssize_t count = read(m_ends[0], buffer.data(), buffer.size());
      if (count > 0) text.append(buffer.data(), count);
      // An interrupted read is tried again. Other errors end the text with what has come so far.
      if (count == 0 || (count < 0 && errno != EINTR)) return text;
    }
  }

 private:
  static void Close(int& end) {
    if (end >= 0) close(end);
    // Marks the end as closed, since the destructor visits it again after ReadAll.
    end = -1;
  }

  std::array<int, 2> m_ends;
};

// No shell is involved, and "--" keeps a path from being taken for an option.
std::string systemCommand(std::vector<std::string> words, const std::string& path) {
  words.insert(words.begin(), "svn");
  words.insert(words.end(), {"--", path});
  // These point into the words, which must not change until the client has started. An info call
  // becomes: svn info -- path, with the null that ends the list.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  Pipe output;
  Pipe errors;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
  pid_t client = 0;
  const bool hasStarted = posix_spawnp(&client, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!hasStarted) return {};

  // Both at once: the client stalls when either pipe fills.
  std::future<std::string> complaints = std::async(std::launch::async, &Pipe::ReadAll, &errors);
  const std::string printed = output.ReadAll();
  if (const std::string text = complaints.get(); !text.empty()) Debug::LogError(text);
  // Reaps the client, which would otherwise stay as a zombie. The exit status is not read, so
  // callers judge by the text.
  waitpid(client, nullptr, 0);
  return printed;
}

// The number in "... revision 57."
std::optional<int> ReportedRevision(std::string_view line) {
  constexpr std::string_view kWord = "revision ";
  // Takes the last match: "Updated to revision 57." leaves "57." and gives 57. Without a dot after
  // it there is no number.
  const size_t start = line.rfind(kWord);
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start + kWord.size());
  return Text::Contains(line, ".") ? Text::TryParse<int>(Text::TakeUntil(line, '.')) : std::nullopt;
}

}  // namespace

std::string CheckSvnStatusNormal(const std::string& fullPath) { return systemCommand({"status"}, fullPath); }

int GetSvnRevision(const std::string& fullPath) {
  constexpr std::string_view kLabel = "Last Changed Rev:";
  const std::filesystem::path path = fullPath;
  std::error_code ignored;
  // A path with an extension has to be a file and one without has to be a folder; otherwise the
  // client is not even started.
  if (!(path.has_extension() ? is_regular_file(path, ignored) : is_directory(path, ignored))) return -1;

  for (const std::string& line : Text::Split(systemCommand({"info"}, fullPath), '\n')) {
    if (Text::Contains(line, kLabel)) return Text::TryParse<int>(Text::Replace(line, kLabel, "")).value_or(-1);
  }
  return -1;
}

bool UpdateSvnRevision(const std::string& fullPath, int revision) {
  const bool wantsNewest = revision <= 0;
  std::vector<std::string> command = {"update"};
  if (!wantsNewest) command.push_back("-r" + ToText(revision));

  for (const std::string& line : Text::Split(systemCommand(command, fullPath), '\n')) {
    const std::optional<int> reported = ReportedRevision(line);
    // For the newest, any reported revision will do. A request for 57 succeeds only when a line
    // reports 57.
    if (reported && (wantsNewest || reported == revision)) return true;
  }
  return false;
}

}  // namespace SystemCommand
