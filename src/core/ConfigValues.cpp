/*
 * Looks up CommonConfig rows by key and reads their Value1 as a number, a time span or a country
 * list. Each query goes through Find, whose null result becomes false or an empty optional before
 * the row is touched.
 */
#include "core/ConfigValues.h"

#include <algorithm>

#include "base/Text.h"
#include "core/DurationText.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/TableManager.h"

namespace ConfigValues {
namespace {

RowPtr<TableHeader_CommonConfig> Find(std::string_view key) {
  return TableManager::GetData<TableHeader_CommonConfig>(key);
}

}  // namespace

bool Has(std::string_view key) { return Find(key) != nullptr; }

std::optional<int> FindInt(std::string_view key) {
  const auto row = Find(key);
  return row ? std::optional(Text::Parse<int>(row->Value1)) : std::nullopt;
}

std::optional<TimeSpan> FindSpan(std::string_view key) {
  const auto row = Find(key);
  return row ? std::optional(StaticUtil::StringToTimeSpan(row->Value1)) : std::nullopt;
}

bool CoversLocalCountry(std::string_view key) {
  const auto row = Find(key);
  if (!row) return false;
  // The upper-case copy serves only the two keywords, so "all" works like "ALL". Country codes are
  // compared as the row spells them: "de,fr" does not cover a player from "DE".
  const std::string keyword = Text::ToUpper(row->Value1);
  if (keyword == "ALL") return true;
  if (keyword == "NONE") return false;
  return std::ranges::count(Text::Split(row->Value1, ','), UserManager::LocalPlayer()->Country) > 0;
}

}  // namespace ConfigValues
