/*
 * Opens an SQLite file and runs single statements on it, with JSON values going in as bound
 * parameters and rows coming out as JSON objects. Opening, preparing, binding and stepping pass
 * their result codes through Check, which throws the connection's own message, so callers deal
 * with exceptions and not with codes.
 */
#include "account_server/Database.h"

#include <sqlite3.h>

#include "base/OwnedHandle.h"

namespace {

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int position, const Json& value) {
  if (!value.IsString()) return sqlite3_bind_int64(statement, position, value.AsInt64());
  const std::string text = value.AsString();
  // SQLITE_TRANSIENT makes SQLite copy the text, which it needs because `text` is gone before the
  // statement runs.
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadCell(sqlite3_stmt* statement, int column) {
  // NULL is not text either, so it is read as the integer 0.
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  // An absolute path is never taken for one of SQLite's special names.
  const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle);
  // Owned before the check, since SQLite may give a handle even when opening fails: it must be
  // closed, and Check reads the message from it.
  m_handle.reset(handle);
  Check(result);
  // Set first, so that the statements below also wait for another connection's lock.
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
  Run("PRAGMA foreign_keys = ON");
}

std::vector<Json> Database::Run(std::string_view sql, const Json::Array& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_handle.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  // Finalizes the statement also when a bind or a step throws.
  const OwnedHandle<sqlite3_stmt, sqlite3_finalize> owner(statement);

  int position = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const Json& parameter : parameters) Check(Bind(statement, ++position, parameter));

  std::vector<Json> rows;
  while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.Set(sqlite3_column_name(statement, column), ReadCell(statement, column));
    }
  }
  return rows;
}

int Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw Error(sqlite3_errmsg(m_handle.get()));
}

// Some failures have ended the transaction already, so an error here means nothing.
void Database::RollBack() { sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }
