/*
 * Turns a comma list of ids into shared rows, looking each piece up in TableManager and adding
 * what it finds to the caller's vector in list order, repeats included.
 */
#include "core/tables/RowIdLists.h"

#include "base/Text.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"

namespace StaticUtil {

void StringToItemEffect(std::string_view ids, std::vector<RowPtr<TableHeader_ItemEffect>>& rows) {
  for (const std::string& id : Text::Split(ids, ',')) {
    if (Text::ToLower(id) == "none") continue;
    if (auto row = TableManager::GetData<TableHeader_ItemEffect>(id)) rows.push_back(std::move(row));
  }
}

void StringToItemBase(std::string_view ids, std::vector<RowPtr<TableHeader_ItemBase>>& rows) {
  for (const std::string& piece : Text::Split(ids, ',')) {
    // Text that is no number gives no id, so the lookup is not tried.
    const auto id = Text::TryParse<int>(piece);
    if (auto row = id ? TableManager::GetData<TableHeader_ItemBase>(*id) : nullptr) rows.push_back(std::move(row));
  }
}

}  // namespace StaticUtil
