#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

// The SQLite database behind Preferences. Everything here throws Error.
class PreferenceFile {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  enum class Access { ReadWrite, ReadOnly };

  struct Error : std::runtime_error {
    Error(const char* text, bool isDamaged) : runtime_error(text), isDamaged(isDamaged) {}
    bool isDamaged;  // the fault lies in the file, not in the disk
  };

  PreferenceFile(const std::filesystem::path& path, Access access);

  Values Load();
  // In one transaction; a key without a value is deleted.
  void Save(const std::set<std::string>& keys, const Values& values);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Execute(const char* sql);

  std::unique_ptr<sqlite3, Close> m_database;
};
