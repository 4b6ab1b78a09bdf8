#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "core/analytics/UserLogRecords.h"

// The file of analytics records that could not be sent, one to a line as Base64 of JSON. It keeps only what cannot be
// rebuilt: the player id and the language are taken afresh when a record is sent again.
class UserLogCache {
 public:
  explicit UserLogCache(std::filesystem::path file) : m_file(std::move(file)) {}

  const std::filesystem::path& File() const { return m_file; }

  // From any thread. A file that cannot be written is logged.
  void Save(const UserLog::WebAPI::AnyUserLog& log);

  // Offers every record to `send` and keeps those that it fails. Throws, sending nothing, when a line is damaged.
  void Resend(const std::function<bool(const UserLog::WebAPI::AnyUserLog&)>& send);

 private:
  std::string Read();

  const std::filesystem::path m_file;
  std::mutex m_fileLock;
};
