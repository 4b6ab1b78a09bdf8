#pragma once

#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

class Conversion;

// One kind of conversion. Defining a Step at namespace scope makes it known to the content build.
class Step {
 public:
  struct Rule {
    std::string_view takes;      // the sources' extension
    std::string_view under;      // only inside this folder of data/; such a step wins over one for any folder
    bool wholeFolder = false;    // a folder's sources make one asset, called after the folder
    std::string_view makes;      // the result's extension; ".res" is the table pack
    std::string_view alsoReads;  // a file in data/ that the result depends on besides its sources

    // Gives the result's bytes, on any thread. Throws ContentError, or any exception to blame the whole source.
    // Without it the source is shipped as it is.
    std::string (*convert)(const Conversion&) = nullptr;

    // For a source that defines several assets: their names. Each is converted alone, and the step does the caching.
    std::vector<std::string> (*listAssets)(const std::filesystem::path& source) = nullptr;
  };

  explicit Step(Rule rule, std::source_location definition = std::source_location::current());

  // The step for a file, given by its path inside data/; null when there is none.
  static const Step* For(const std::filesystem::path& file);

  const Rule rule;
  const std::filesystem::path codeFolder;  // inside the checkout: a change there voids the step's cached results
};
