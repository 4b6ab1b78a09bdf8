#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Asset;

// A table column whose cells name assets in archives.
struct AssetColumn {
  struct Kind {
    std::string_view name;
    bool (*matches)(const Asset& asset);
  };

  static std::span<const AssetColumn> All();

  std::string_view table;
  std::string_view column;
  Kind kind;
  std::vector<std::string> (*namesIn)(const std::string& cell);
};
