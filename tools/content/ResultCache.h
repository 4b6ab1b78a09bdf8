#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Results on disk, under the digest of all that went into them. Threads and checkouts can share one.
class ResultCache {
 public:
  explicit ResultCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  std::string Get(std::string_view inputs, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path m_folder;
};
