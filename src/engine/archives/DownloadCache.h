#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Downloaded archives on disk, by location and revision. They stay compressed, as they came.
namespace DownloadCache {

// Beyond this many bytes, the archives that were used longest ago make room.
void SetLimit(uint64_t bytes);

bool Has(std::string_view location, int revision);
std::optional<std::string> Read(std::string_view location, int revision);
// All of it or nothing. A disk that refuses is logged, and no more.
void Store(std::string_view location, int revision, std::string_view bytes);
void MarkUsed(std::string_view location, int revision);

}  // namespace DownloadCache
