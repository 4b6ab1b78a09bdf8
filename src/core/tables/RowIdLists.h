#pragma once

#include <string_view>
#include <vector>

#include "core/tables/RowsFwd.h"

namespace StaticUtil {

// Append the rows that a comma list of ids names, skipping "none" and unknown ids.
void StringToItemEffect(std::string_view ids, std::vector<RowPtr<TableHeader_ItemEffect>>& rows);
void StringToItemBase(std::string_view ids, std::vector<RowPtr<TableHeader_ItemBase>>& rows);

}  // namespace StaticUtil
