/*
 * Turns the command line into a log level, then hands the game to the desktop layer with its start
 * function and its need for a network. Whatever std::exception escapes from there ends as one line
 * on the error stream and a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "Version.h"
#include "app/Game.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "platform/desktop/Desktop.h"

namespace {

bool IsAccountServerRemote() {
  // An empty address counts as local, as do the two loopback spellings.
  const std::string url = Settings::Get("account_url");
  return !url.empty() && !Text::Contains(url, "://127.0.0.1") && !Text::Contains(url, "://localhost");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Ravelin, a touch archery game.", "ravelin");
  commandLine.footer("The left mouse button is a finger, the right one a second finger, and Escape goes back.");
  commandLine.set_version_flag("--version", std::string("Ravelin ") + kProgramVersion);
  bool isVerbose = false;
  commandLine.add_flag("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
  CLI11_PARSE(commandLine, argc, argv);
  if (isVerbose) Log::SetPrintLevel(Log::Level::Info);

  try {
    Desktop::Run({.title = "Ravelin", .start = Game::Start, .needsNetwork = IsAccountServerRemote()});
  } catch (const std::exception& error) {
    std::cerr << "ravelin: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
