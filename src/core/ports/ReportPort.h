#pragma once

#include <functional>
#include <optional>
#include <string>

// What an exception report needs to know.
struct ReportPort {
  // Empty while the endpoint is off. UrlData answers it.
  std::function<std::string()> GetExceptionServer = [] { return std::string(); };
  // None before there is a VersionManager, which answers it.
  std::function<std::optional<std::string>()> GetFullVersion = [] { return std::nullopt; };
};
