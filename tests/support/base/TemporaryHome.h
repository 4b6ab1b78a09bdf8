#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Gives a test empty data, config and cache folders and fresh per-run state, and removes both afterwards.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

  // Forgets everything in memory, as if the program had been started again; the files stay.
  void Restart();

  // Sets an environment variable for as long as this home lives.
  void SetVariable(const std::string& name, const std::string& value);

 private:
  std::filesystem::path m_path;
  std::vector<std::pair<std::string, std::optional<std::string>>> m_replacedVariables;
};
