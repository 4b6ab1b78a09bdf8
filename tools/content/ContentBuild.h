#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/Conversion.h"
#include "content/ResultCache.h"

// Turns data/ into the folder that the game loads. A faulty source is reported and left out; the rest is still built.
class ContentBuild {
 public:
  struct Folders {
    std::filesystem::path data;
    std::filesystem::path out;
    std::filesystem::path cache;
  };

  // Gives the faults, each as "file:line: what".
  static std::vector<std::string> Run(const Folders& folders);

 private:
  explicit ContentBuild(const Folders& folders);
  ~ContentBuild();

  void Gather(const std::filesystem::path& folder, Place place, std::string sharedFiles);
  void Plan(const std::filesystem::path& source, const std::filesystem::path& folder, const Place& place,
            const std::string& sharedFiles);
  const std::string& DigestOfCode(const Step& step);
  void CheckNames();
  std::optional<std::string> Convert(const Conversion& conversion);
  void Fail(std::string fault);

  Folders m_folders;
  std::filesystem::path m_scratch;
  ResultCache m_cache;
  std::vector<Conversion> m_conversions;
  std::map<const Step*, std::string> m_codeDigests;
  std::mutex m_faultsMutex;
  std::vector<std::string> m_faults;
};
