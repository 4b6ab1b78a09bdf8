/*
 * Stores each archive as a file of its own, named by location and revision, and trims the folder
 * after each store. A file's time of last write serves as its time of last use, which decides what
 * is removed first.
 */
#include "engine/archives/DownloadCache.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/PerRun.h"

namespace fs = std::filesystem;

namespace {

// Until a limit is set, nothing is removed.
struct CacheLimit {
  uint64_t bytes = std::numeric_limits<uint64_t>::max();
};

fs::path Folder() { return Paths::Cache() / "archives"; }

// A digest, so that no address can choose where its file goes.
fs::path FileOf(std::string_view location, int revision) {
  return Folder() / Format("{0}-{1}.zip", Hex::Encode(Cipher::Sha256(location)), revision);
}

void KeepWithinLimit() {
  std::vector<fs::directory_entry> files(fs::directory_iterator(Folder()), {});
  std::ranges::sort(files, std::greater(), [](const fs::directory_entry& file) { return file.last_write_time(); });

  uint64_t total = 0;
  for (const fs::directory_entry& file : files) {
    total += file.file_size();
    // The newest come first. With a limit of 100 and sizes 60, 30, 20 and 5, the totals are 60,
    // 90, 110 and 115, so the last two go. Removed files still count, so everything older than the
    // first one over the limit goes too.
    if (total > PerRun<CacheLimit>().bytes) fs::remove(file);
  }
}

}  // namespace

namespace DownloadCache {

void SetLimit(uint64_t bytes) { PerRun<CacheLimit>().bytes = bytes; }

bool Has(std::string_view location, int revision) {
  std::error_code unreadable;
  return fs::exists(FileOf(location, revision), unreadable);
}

std::optional<std::string> Read(std::string_view location, int revision) {
  return Files::TryRead(FileOf(location, revision));
}

void Store(std::string_view location, int revision, std::string_view bytes) {
  try {
    Files::Write(FileOf(location, revision), bytes);
    // Before the trimming, so that the new file counts as the latest.
    MarkUsed(location, revision);
    KeepWithinLimit();
  } catch (const std::system_error& error) {
    Log::Warning(Format("The download cache cannot be written: {0}", error.what()));
  }
}

void MarkUsed(std::string_view location, int revision) {
  std::error_code notCached;
  fs::last_write_time(FileOf(location, revision), fs::file_time_type::clock::now(), notCached);
}

}  // namespace DownloadCache
