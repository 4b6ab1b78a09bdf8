/*
 * Runs the content check over the one given folder and prints each fault on its own line to
 * stderr, succeeding only if there were none.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "base/Log.h"
#include "content_check/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: ravelin-content-check DATA-FOLDER\nLoads all the built content, as the game would.\n");
    return EXIT_FAILURE;
  }
  Log::SetPrintLevel(Log::Level::Exception);
  const std::vector<std::string> faults = ContentCheck::Run(argv[1]);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
