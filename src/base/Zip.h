#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ZIP archives in memory.
namespace Zip {

struct Entry {
  std::string name;  // as stored: it may hold folders, even "..", so never use it as a path unchecked
  std::string bytes;

  bool operator==(const Entry&) const = default;
};

inline constexpr size_t kDefaultUnpackedLimit = size_t{256} << 20;

// Deflates at the best level. The same entries always give the same bytes.
std::string Pack(const std::vector<Entry>& entries);

// The files in archive order, without the folders. Throws ZipError for a damaged archive, and for one whose files
// together exceed the limit.
std::vector<Entry> Unpack(std::string_view archive, size_t unpackedLimit = kDefaultUnpackedLimit);

}  // namespace Zip
