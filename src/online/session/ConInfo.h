#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One version server of a connection-info file: UTF-16LE text such as "1.3.246:10.0.0.1:5000,1.4.0:10.0.0.2:5000".
struct ConInfo {
  // Of the entries with the client's major and minor version, those of the newest build. Bad entries are skipped.
  static std::vector<ConInfo> Candidates(std::string_view file, std::string_view clientVersion);

  std::string version;
  std::string ip;
  std::uint16_t port = 0;
  int minerversion = 0;  // the build number
};
