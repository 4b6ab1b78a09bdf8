#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/Json.h"

struct sqlite3;

// An SQLite file whose commits are on the disk before they return. For one thread at a time.
class Database {
 public:
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  explicit Database(const std::filesystem::path& file);

  // Runs one statement. Its parameters are integers, booleans or texts; each row is an object, by column name.
  std::vector<Json> Run(std::string_view sql, const Json::Array& parameters = {});

  // Keeps all that `work` changes, or, when it throws, nothing.
  auto Transact(auto work) {
    Run("BEGIN IMMEDIATE");
    try {
      auto result = work();
      Run("COMMIT");
      return result;
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  int Check(int result) const;
  void RollBack();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};
