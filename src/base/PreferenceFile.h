#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

  // A key that another process may have written since this one knew its value `known`: when the file holds another
  // value, `resolve` is handed that one and gives the value to write. It may run although the save then fails.
  struct Merge {
    std::string key;
    std::optional<Value> known;
    std::function<Value(const Value& found)> resolve;
  };

  Values Load();
  // In one transaction; a key without a value is deleted. Gives the value written for the merged key.
  std::optional<Value> Save(const std::set<std::string>& keys, const Values& values, const Merge* merge = nullptr);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  std::optional<Value> Read(const std::string& key);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, Close> m_database;
};
