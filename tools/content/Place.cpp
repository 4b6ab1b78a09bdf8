/*
 * Reads a place file line by line into a Place, and derives archive names from its pattern. Read
 * refuses any line that it cannot use, so a misspelt key is reported and not ignored.
 */
#include "content/Place.h"

#include <glob.h>

#include "base/Files.h"
#include "base/Text.h"
#include "content/ContentError.h"

namespace {

std::vector<std::filesystem::path> FilesMatching(const std::string& pattern) {
  glob_t found{};
  glob(pattern.c_str(), 0, nullptr, &found);
  // With no match the count is 0 and the list empty, which Read turns into an error.
  std::vector<std::filesystem::path> files(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  globfree(&found);
  return files;
}

}  // namespace

Place Place::Read(const std::filesystem::path& file) {
  Place place;
  int destinations = 0;
  int number = 0;
  for (const std::string& line : Text::Split(Files::Read(file), '\n')) {
    ++number;
    std::string_view rest = Text::Trim(line);
    if (rest.empty() || rest.starts_with('#')) continue;
    const std::string key(Text::Trim(Text::TakeUntil(rest, '=')));
    const std::string value(Text::Trim(rest));

    if (key == "resources") {
      place.resources = value;
      ++destinations;
    } else if (key == "archive" && !value.empty()) {
      place.archive = value;
      ++destinations;
    } else if (key == "width" && Text::TryParse<int>(value) > 0) {
      place.width = Text::Parse<int>(value);
    } else if (key == "density" && Text::TryParse<int>(value) > 0) {
      place.density = Text::Parse<int>(value);
    } else if (key == "borrow") {
      // Relative to the place file's folder; an absolute value replaces that folder.
      const auto files = FilesMatching(file.parent_path() / value);
      if (files.empty()) throw ContentError(file, number, "nothing matches " + value + "; is its package installed?");
      place.borrowed.insert(place.borrowed.end(), files.begin(), files.end());
    } else {
      // Also reached by a known key with an unusable value, such as an empty archive or a width of
      // 0.
      throw ContentError(file, number, "cannot read \"" + line + "\"");
    }
  }
  // Counts lines, so giving the same key twice is refused too.
  if (destinations != 1) throw ContentError(file, 1, "needs either \"resources =\" or \"archive =\"");
  return place;
}

std::string Place::ArchiveOf(const std::string& assetName) const {
  // "Map_*" with the asset "Town" gives "map_town".
  return Text::ToLower(Text::Replace(archive, "*", assetName));
}

std::string Place::BaseArchive() const {
  // "Core@Extra" stands on "core"; without an @ there is no base.
  const size_t at = archive.find('@');
  return at == std::string::npos ? "" : Text::ToLower(archive.substr(0, at));
}
