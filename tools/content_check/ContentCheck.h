#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Archive;
class Asset;

// Loads all the built content as the game would. The game never answers a request for a missing asset, so this is
// where a wrong name has to show.
class ContentCheck {
 public:
  // Gives the faults, each as "file:line: what". `data` is the folder of the sources.
  static std::vector<std::string> Run(const std::filesystem::path& data);

 private:
  explicit ContentCheck(std::filesystem::path data) : m_data(std::move(data)) {}

  void CheckResources();
  void CheckArchives(const std::filesystem::path& assetList);
  void CheckTerms();
  void CheckSoundList();
  void CheckPreloads();
  void CheckAssetsOfTables();
  std::shared_ptr<Asset> Find(const std::string& assetName);

  void Attempt(const std::string& subject, const std::function<void()>& check);
  void Report(std::string fault);
  void Fail(const std::filesystem::path& file, int line, const std::string& what);

  std::filesystem::path m_data;
  std::map<std::string, std::shared_ptr<Archive>> m_archives;
  std::vector<std::string> m_faults;
};
