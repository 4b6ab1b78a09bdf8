#pragma once

#include <functional>
#include <string>
#include <string_view>

// The player's key-value store, in Paths::Data(). Each write is saved by itself; when the disk fails, an error is
// logged and the values live on in memory. A key holds either a text or an integer, and read as the other kind it
// gives the fallback. Safe from any thread.
namespace Preferences {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
// For a value that another copy of the game on this home may change too: when the file holds another text than this
// copy last knew, `merge` is handed that text and `value`, and what it gives is stored and read from then on. Reading
// and writing are one transaction. `merge` may be called although the save then fails.
using Merge = std::function<std::string(const std::string& theirs, const std::string& ours)>;
void SetString(std::string_view key, std::string_view value, const Merge& merge);
void SetInt(std::string_view key, int value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Preferences
