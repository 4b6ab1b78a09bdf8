/*
 * Splits a requested name at "@" if it has one, otherwise at "#".
 */
#include "shell/assets/AssetName.h"

#include "base/Text.h"

std::optional<AssetName> AssetName::Parse(std::string_view name) {
  // Without a marker the whole name serves as both archive and resource; "@" leaves the archive as
  // set here.
  AssetName parsed{Text::ToLower(name), std::string(name)};
  if (const auto parts = Text::Split(name, '@'); parts.size() > 1) {
    parsed.base = Text::ToLower(parts[0]);
    parsed.resource = parts[1];
  } else if (const auto halves = Text::Split(name, '#'); halves.size() > 1) {
    parsed.archive = Text::ToLower(halves[0]);
    parsed.resource = halves[1];
  }
  if (parsed.archive.empty() || parsed.resource.empty()) return std::nullopt;
  return parsed;
}
