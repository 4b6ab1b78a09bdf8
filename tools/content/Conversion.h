#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/Place.h"

class ResultCache;
class Step;

// The making of one asset, as its step sees it.
class Conversion {
 public:
  const std::filesystem::path& Source() const { return sources.front(); }

  // A path for a working file, unique to this conversion. It is removed when the build ends.
  std::filesystem::path Scratch(std::string_view fileName) const;

  std::string name;                            // of the asset, without extension
  std::vector<std::filesystem::path> sources;  // one file, or those of a whole folder in the order of their names
  std::filesystem::path data;                  // the folder data/
  Place place;
  const Step* step = nullptr;

  // For a step that caches parts of its work: `surroundings` digests all that a result depends on but the sources.
  const ResultCache* cache = nullptr;
  std::string surroundings;

  std::filesystem::path scratchFolder;
};
