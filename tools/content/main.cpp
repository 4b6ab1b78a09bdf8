/*
 * Reads the folders from the command line, runs the content build and reports its faults through
 * stderr and the exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/Paths.h"
#include "content/ContentBuild.h"

int main(int argc, char** argv) {
  // Set before the options are declared, so that the help can show it as the default.
  ContentBuild::Folders folders{.cache = Paths::Cache().concat("-content")};

  CLI::App options("Builds the content that Ravelin loads. See docs/content.md.");
  options.add_option("--data", folders.data, "The sources")->required()->check(CLI::ExistingDirectory);
  options.add_option("--out", folders.out, "Where the content goes")->required();
  options.add_option("--cache", folders.cache, "Where results are kept between builds")->capture_default_str();
  // Returns from main by itself after a bad option or a request for help.
  CLI11_PARSE(options, argc, argv);

  try {
    const std::vector<std::string> faults = ContentBuild::Run(folders);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
