/*
 * Stores preferences as rows of one SQLite table. Opening for writing prepares the table, Load
 * reads it whole, and Save writes chosen keys in one transaction. Check turns failed SQLite calls
 * into PreferenceFile::Error, flagging a damaged file apart from other failures.
 */
#include "base/PreferenceFile.h"

#include <sqlite3.h>

#include "base/Http.h"

namespace {

constexpr int kBusyTimeoutMs = 2000;

int Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw PreferenceFile::Error(sqlite3_errstr(result), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &m_handle, nullptr)); }
  ~Statement() { sqlite3_finalize(m_handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int number) { Check(sqlite3_bind_int(m_handle, index, number)); }
  void Bind(int index, const std::string& text) {
    // SQLITE_STATIC makes no copy, so the text must outlive the statement's steps.
    Check(sqlite3_bind_text64(m_handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  // True while it yields rows.
  bool Step() { return Check(sqlite3_step(m_handle)) == SQLITE_ROW; }

  std::string TextAt(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    // The byte count, not a terminator, sets the length, so embedded zeros survive.
    return text ? std::string(text, sqlite3_column_bytes(m_handle, column)) : std::string();
  }

  PreferenceFile::Value ValueAt(int column) const {
    if (sqlite3_column_type(m_handle, column) == SQLITE_INTEGER) return sqlite3_column_int(m_handle, column);
    return TextAt(column);
  }

 private:
  sqlite3_stmt* m_handle = nullptr;
};

}  // namespace

void PreferenceFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Access access) {
  // Without "immutable", even reading needs to create files beside the database.
  const std::string uri = "file:" + Http::Escape(path.string()) + (access == Access::ReadOnly ? "?immutable=1" : "");
  const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &database, mode | SQLITE_OPEN_URI, nullptr);
  // SQLite can hand out a handle even when opening fails; owning it before the check gets it
  // closed.
  m_database.reset(database);
  Check(result);
  if (access == Access::ReadOnly) return;

  // With a write-ahead log, a commit outlives the process without making the frame wait for the disk.
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  // The value column has no type, so integers and texts come back as they were stored, which
  // ValueAt depends on.
  Execute(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;");
}

PreferenceFile::Values PreferenceFile::Load() {
  Values values;
  Statement rows(m_database.get(), "SELECT key, value FROM preferences");
  while (rows.Step()) values.emplace(rows.TextAt(0), rows.ValueAt(1));
  return values;
}

// A key that is in keys but not in values is deleted, and values outside keys are ignored. Returns
// what was written for the merge key, or nothing if that key was not written.
std::optional<PreferenceFile::Value> PreferenceFile::Save(const std::set<std::string>& keys, const Values& values,
                                                          const Merge* merge) {
  if (!sqlite3_get_autocommit(m_database.get())) Execute("ROLLBACK");  // left open by a save that failed
  // Takes the write lock at once, so no other process can change the value between Read and the
  // write below.
  Execute("BEGIN IMMEDIATE");
  std::optional<Value> merged;
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    std::optional<Value> value = found == values.end() ? std::nullopt : std::optional(found->second);
    if (merge && key == merge->key && value) {
      const std::optional<Value> stored = Read(key);
      // Only a stored value that differs from the known one needs resolving: with 5 known, a
      // stored 5 is overwritten, while a stored 7 goes to resolve.
      if (stored && stored != merge->known) value = merge->resolve(*stored);
      merged = value;
    }
    Statement change(m_database.get(),
                     value ? "REPLACE INTO preferences VALUES (?, ?)" : "DELETE FROM preferences WHERE key = ?");
    change.Bind(1, key);
    if (value) std::visit([&](const auto& written) { change.Bind(2, written); }, *value);
    change.Step();
  }
  // An exception before this leaves the transaction open, and none of its changes are kept.
  Execute("COMMIT");
  return merged;
}

std::optional<PreferenceFile::Value> PreferenceFile::Read(const std::string& key) {
  Statement row(m_database.get(), "SELECT value FROM preferences WHERE key = ?");
  row.Bind(1, key);
  return row.Step() ? std::optional(row.ValueAt(0)) : std::nullopt;
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr)); }
