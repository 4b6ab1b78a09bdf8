/*
 * Decodes the file, splits it at commas and parses each entry against the client's version.
 * Entries that fail yield none and drop out; of the rest, only those with the highest build number
 * are returned.
 */
#include "online/session/ConInfo.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Text.h"

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

struct Version {
  std::pair<int, int> line;  // major and minor
  int build;
};

// Surrogate pairs are not joined: no address has one.
std::string FromUtf16(std::string_view bytes) {
  std::u32string characters;
  // An odd last byte is dropped: five bytes give two units.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first, so 31 00 in hex is the character 1. The casts keep bytes above 7F
    // from turning negative.
    const char32_t unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (unit != kByteOrderMark) characters.push_back(unit);
  }
  return Text::Encode(characters);
}

std::optional<Version> ParseVersion(std::string_view text) {
  // Each call takes the next part off the text, so the order matters: "1.3.246" gives 1, 3 and
  // 246.
  const auto next = [&text] { return Text::TryParse<int>(Text::TakeUntil(text, '.')); };
  const auto major = next();
  const auto minor = next();
  const auto build = next();
  if (!major || !minor || !build) return std::nullopt;
  return Version{{*major, *minor}, *build};
}

std::optional<ConInfo> ParseEntry(std::string_view entry, const Version& client) {
  const std::vector<std::string> parts = Text::Split(Text::Trim(entry), ':');
  if (parts.size() < 3) return std::nullopt;

  const auto version = ParseVersion(parts[0]);
  const auto port = Text::TryParse<int>(parts[2]);
  // Port 70000 is refused here; the cast below would turn it into 4464.
  if (!version || version->line != client.line || !port || !std::in_range<std::uint16_t>(*port)) return std::nullopt;
  return ConInfo{parts[0], parts[1], static_cast<std::uint16_t>(*port), version->build};
}

}  // namespace

std::vector<ConInfo> ConInfo::Candidates(std::string_view file, std::string_view clientVersion) {
  // Throws if the client's own version is not made of three numbers.
  const Version client = ParseVersion(clientVersion).value();
  std::vector<ConInfo> servers;
  for (const std::string& entry : Text::Split(FromUtf16(file), ',')) {
    if (auto server = ParseEntry(entry, client)) servers.push_back(std::move(*server));
  }
  // The maximum of an empty list could not be dereferenced.
  if (servers.empty()) return servers;

  // Builds compare as numbers, so 246 beats 99.
  const int newest = std::ranges::max_element(servers, {}, &ConInfo::minerversion)->minerversion;
  std::erase_if(servers, [newest](const ConInfo& server) { return server.minerversion != newest; });
  return servers;
}
