#pragma once

#include <filesystem>
#include <map>
#include <string>

class Conversion;
class ResultCache;

// The converted assets, laid out as the game finds them: resources, archives, the asset list and the table pack.
class Shipment {
 public:
  // Throws ContentError when the revisions in data/attached.txt cannot be read.
  explicit Shipment(const std::filesystem::path& data);

  void AddFile(const std::filesystem::path& path, std::string bytes);
  void AddAsset(const Conversion& conversion, std::string bytes);

  // Touches only the files that differ, and removes those that are no longer shipped.
  void Write(const std::filesystem::path& out, const ResultCache& cache);

 private:
  using FileSet = std::map<std::string, std::string>;  // bytes by path

  void PackArchives(const ResultCache& cache);

  int m_packRevision = 0;
  int m_listRevision = 0;
  FileSet m_files;
  std::map<std::string, FileSet> m_archives;
};
