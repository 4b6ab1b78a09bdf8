// Stands in for the account web API, so that the signed-in game can be played and tested on one machine.

#include <fmt/core.h>
#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "account_server/AccountServer.h"

namespace {

// Threads inherit the mask, so this comes before the first of them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path file;
  int port = 0;
  bool endsWithParent = false;
  CLI::App app("A stand-in for Ravelin's account web API. It listens on 127.0.0.1 and prints its base URL.");
  app.add_option("--db", file, "The SQLite file of the accounts; made when missing")->required();
  app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
  app.add_flag("--end-with-parent", endsWithParent, "Stop when the process that started it ends");
  CLI11_PARSE(app, argc, argv);

  const sigset_t stopSignals = BlockStopSignals();
  if (endsWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
  try {
    const AccountServer server(file, port);
    fmt::print("{}\n", server.Url());
    if (std::fflush(stdout) != 0) return EXIT_FAILURE;  // nobody is left to hear it

    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ravelin-account-server: {}: {}\n", file.string(), error.what());
    return EXIT_FAILURE;
  }
}
