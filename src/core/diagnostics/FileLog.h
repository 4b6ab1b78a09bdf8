#pragma once

#include <filesystem>
#include <string_view>

#include "base/Paths.h"
#include "core/Singleton.h"

// The file log, which is switched off: it drops every line, and its path belongs to the analytics cache.
class FileLog : public Singleton<FileLog> {
 public:
  void WriteLog(std::string_view /*log*/) {}

  const std::filesystem::path fileUrl = Paths::Data() / "log.txt";
};
