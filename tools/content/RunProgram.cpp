/*
 * Starts a program with both output streams on one pipe, reads until the pipe closes and then
 * collects the exit status.
 */
#include "content/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>

namespace {

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer;
  for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), count);
  return text;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps a program started meanwhile by another thread from holding the write end
  // open, which would delay the end of the reading. The copies made by dup2 lack the flag and
  // reach the child.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto [readEnd, writeEnd] = ends;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
  pid_t child = 0;
  const int spawnError = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // While this copy is open, the reading would never end.
  close(writeEnd);
  // Read before waiting, since a child that fills the pipe blocks until someone empties it.
  const std::string printed = ReadToEnd(readEnd);
  close(readEnd);
  // Thrown after both ends are closed, so that neither leaks.
  if (spawnError != 0) throw std::system_error(spawnError, std::generic_category(), "cannot run " + arguments[0]);

  int status = 0;
  waitpid(child, &status, 0);
  // Not 0 for a failing exit code and for a death by signal alike.
  if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + printed);
  return printed;
}
