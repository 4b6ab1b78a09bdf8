#pragma once

#include <optional>
#include <string>
#include <string_view>

// "Icons#Bow" is the resource Bow in the archive "icons"; "Forest@Oak" is Oak in the archive "forest@oak", which stands
// on the base archive "forest"; "Oak" is Oak in the archive "oak".
struct AssetName {
  // None when the archive or the resource is empty.
  static std::optional<AssetName> Parse(std::string_view name);

  bool operator==(const AssetName&) const = default;

  std::string archive;
  std::string resource;
  std::string base;
};
