/*
 * Keeps the preferences in a map in memory and passes each change on to a SQLite file. The
 * functions at the end reach the Store through PerRun and convert between its variant and the
 * caller's type. The first access loads the file, and later reads touch only the map. A change
 * updates the map, adds its key to the unsaved keys and saves all of those, so a failed save
 * leaves its keys for the next change. When the file cannot be opened for writing, the store works
 * in memory alone.
 */
#include "base/Preferences.h"

#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/PreferenceFile.h"
#include "base/SaveFolder.h"

namespace Preferences {
namespace {

using Access = PreferenceFile::Access;
using Value = PreferenceFile::Value;

// Reads come from memory; every change goes straight on to the file.
class Store {
 public:
  std::optional<Value> Get(std::string_view key) {
    const std::scoped_lock lock(m_mutex);
    LoadOnce();
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
  }

  // No value deletes the key.
  void Set(const std::string& key, const std::optional<Value>& value, const Merge& merge = {}) {
    const std::scoped_lock lock(m_mutex);
    // Get locks the mutex again, which works because it is recursive, and loads the file if need
    // be. The old value must be taken before the map changes, since the merge compares the file
    // with it.
    const std::optional<Value> known = Get(key);
    // The kind counts too: the integer 1 and the text "1" differ. Deleting a missing key also ends
    // here, without a save.
    if (known == value) return;
    if (value) {
      m_values[key] = *value;
    } else {
      m_values.erase(key);
    }
    m_unsavedKeys.insert(key);
    if (!merge || !value) return Save();

    // Only two texts can be merged; if either side is an integer, the new value wins.
    const auto resolve = [&](const Value& found) -> Value {
      const auto* theirs = std::get_if<std::string>(&found);
      const auto* ours = std::get_if<std::string>(&*value);
      return theirs && ours ? Value(merge(*theirs, *ours)) : *value;
    };
    const PreferenceFile::Merge fileMerge{key, known, resolve};
    Save(&fileMerge);
  }

  void Clear() {
    const std::scoped_lock lock(m_mutex);
    LoadOnce();
    // The keys stay behind as unsaved ones without a value, which makes the save delete them from
    // the file.
    for (const auto& [key, value] : std::exchange(m_values, {})) m_unsavedKeys.insert(key);
    Save();
  }

 private:
  void LoadOnce() {
    // The flag is set before the work, so a log handler that reads a preference during loading
    // does not start a second load.
    if (std::exchange(m_isLoaded, true)) return;
    std::error_code reportedByOpen;
    std::filesystem::create_directories(m_path.parent_path(), reportedByOpen);

    std::optional<PreferenceFile::Error> error = Open(Access::ReadWrite);
    if (error && error->isDamaged) {
      SetAside();
      error = Open(Access::ReadWrite);
    }
    if (!error) return;
    // A file that cannot be written may still be readable, so its values are fetched once.
    // Dropping the file afterwards makes Save return at once.
    Open(Access::ReadOnly);
    m_file.reset();
    ReportFailure(*error);
  }

  std::optional<PreferenceFile::Error> Open(Access access) {
    try {
      if (access == Access::ReadWrite) MakeFileForOwner();
      // When Load throws, the map keeps what it had and the catch drops the half-opened file.
      m_values = m_file.emplace(m_path, access).Load();
      return std::nullopt;
    } catch (const PreferenceFile::Error& error) {
      m_file.reset();
      return error;
    }
  }

  // SQLite would make the file readable by anyone, and its journals take the file's permissions.
  void MakeFileForOwner() const {
    try {
      if (!std::filesystem::exists(m_path)) Files::Create(m_path, "", Files::Readers::Owner);
    } catch (const std::system_error&) {
      // Opening the file tells what is wrong.
    }
  }

  void SetAside() const {
    std::error_code ignored;
    std::string newPath = m_path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(newPath, ignored); ++number) {
      newPath = Format("{0}.damaged{1}", m_path.string(), number);
    }
    // The journals move along with the database, or SQLite would find the old ones beside the new
    // file. A missing one only sets `ignored`.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::rename(m_path.string() + suffix, newPath + suffix, ignored);
    }
    Log::Warning(Format("The saved preferences are damaged and have been set aside as {0}", newPath));
  }

  // What cannot be saved now is tried again with the next change.
  void Save(const PreferenceFile::Merge* merge = nullptr) {
    if (!m_file || m_unsavedKeys.empty()) return;
    try {
      if (const std::optional<Value> merged = m_file->Save(m_unsavedKeys, m_values, merge)) {
        m_values[merge->key] = *merged;
      }
      // Reached only when the save did not throw; otherwise the keys wait for the next change.
      m_unsavedKeys.clear();
      m_isFailing = false;
    } catch (const PreferenceFile::Error& error) {
      ReportFailure(error);
    }
  }

  void ReportFailure(const PreferenceFile::Error& error) {
    // Logs the first of a row of failures. As the flag is set before logging, a log handler whose
    // own write fails does not log in circles.
    if (std::exchange(m_isFailing, true)) return;
    Log::Error(Format("Progress cannot be saved to {0}: {1}", m_path.string(), error.what()));
  }

  const std::filesystem::path m_path = SaveFolder::Path() / "preferences.db";
  std::recursive_mutex m_mutex;  // a handler of the log may read a preference
  std::optional<PreferenceFile> m_file;
  PreferenceFile::Values m_values;
  // Keys whose state in the map has yet to reach the file.
  std::set<std::string> m_unsavedKeys;
  bool m_isLoaded = false;
  bool m_isFailing = false;
};

template <class T>
T GetOr(std::string_view key, T fallback) {
  const std::optional<Value> value = PerRun<Store>().Get(key);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) { return GetOr(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return GetOr(key, fallback); }
void SetString(std::string_view key, std::string_view value) {
  PerRun<Store>().Set(std::string(key), std::string(value));
}
void SetString(std::string_view key, std::string_view value, const Merge& merge) {
  PerRun<Store>().Set(std::string(key), std::string(value), merge);
}
void SetInt(std::string_view key, int value) { PerRun<Store>().Set(std::string(key), value); }

bool HasKey(std::string_view key) { return PerRun<Store>().Get(key).has_value(); }
void DeleteKey(std::string_view key) { PerRun<Store>().Set(std::string(key), std::nullopt); }
void DeleteAll() { PerRun<Store>().Clear(); }

}  // namespace Preferences
