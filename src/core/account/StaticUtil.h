#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

class GameItem;

// Item and shop rules that several screens and the account back end share.
namespace StaticUtil {

// The chips that restore the item to full and add `useCount` points more; never negative.
int GetRecoverValue(const GameItem& item, int useCount);

// Reads "1d 2h 3m 4w 5s". A number without a unit counts nothing; a unit without a number throws FormatError, and a
// span too long for TimeSpan std::out_of_range.
TimeSpan StringToTimeSpan(std::string_view text);

// Append the rows that a comma list of ids names, skipping "none" and unknown ids.
void StringToItemEffect(std::string_view ids, std::vector<RowPtr<TableHeader_ItemEffect>>& rows);
void StringToItemBase(std::string_view ids, std::vector<RowPtr<TableHeader_ItemBase>>& rows);

// Whether the shop row is sold for real money.
bool IsIAP(int storeId);
float GetPrice(const TableHeader_Store_New4& row);
// Cash, Chip, or Max for a free row.
Enum_ItemType GetPriceType(const TableHeader_Store_New4& row);

// Whether `now` is inside the window, or inside its repetition on the same weekday of another week.
bool IsWeeklyEventTime(DateTime now, DateTime start, DateTime end);

}  // namespace StaticUtil
