/*
 * Keeps the value in the preferences as decimal text and parses it anew on each read.
 */
#include "core/account/AccountManager.h"

#include "base/Preferences.h"
#include "base/Text.h"

namespace {

constexpr char kPidKey[] = "PID";

}  // namespace

std::int64_t AccountManager::PID() const {
  // Missing or unreadable text gives 0.
  return Text::TryParse<std::int64_t>(Preferences::GetString(kPidKey)).value_or(0);
}

void AccountManager::SetPID(std::int64_t pid) { Preferences::SetString(kPidKey, std::to_string(pid)); }
