/*
 * Looks up the wheels' game data for the roulette screens, without keeping state between calls. A
 * wheel kind leads to its wheel rows, a wheel row to its pieces through a list of ids, and a piece
 * to its reward row. Prices take a side path, from the first wheel row of a kind to its store row.
 * Missing rows and empty lists come back as null, nullopt or a shorter list, so callers test the
 * result instead of catching errors.
 */
#include "economy/roulette/RouletteRows.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/account/Prices.h"
#include "core/tables/CellText.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"

namespace RouletteRows {

// Keeps the order of the table, on which FirstOf and LastOf rely for their choice.
std::vector<RowPtr<TableHeader_Roulette_New>> AllOf(Enum_RouletteType kind) {
  std::vector<RowPtr<TableHeader_Roulette_New>> rows;
  for (const auto& row : TableManager::GetRows<TableHeader_Roulette_New>()) {
    if (row->RouletteType == kind) rows.push_back(row);
  }
  return rows;
}

// Null when the kind has no row; with a single row, FirstOf and LastOf give the same one.
RowPtr<TableHeader_Roulette_New> FirstOf(Enum_RouletteType kind) {
  const auto rows = AllOf(kind);
  return rows.empty() ? nullptr : rows.front();
}

RowPtr<TableHeader_Roulette_New> LastOf(Enum_RouletteType kind) {
  const auto rows = AllOf(kind);
  return rows.empty() ? nullptr : rows.back();
}

// The ticket is tested first, so holding one hides the icon whatever the price row says. A row
// with both prices shows cash: Cash 5 and Chip 100 give the cash icon.
std::optional<std::string> PriceIcon(Enum_RouletteType kind) {
  if (GlobalData::Instance().HaveRouletteTicket(kind)) return std::nullopt;
  const auto roulette = FirstOf(kind);
  const auto product = roulette ? TableManager::GetData<TableHeader_Store_New4>(roulette->StoreTableID) : nullptr;
  if (!product || StaticUtil::IsIAP(product->ID)) return std::nullopt;
  if (product->Cash > 0) return CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Cash);
  if (product->Chip > 0) return CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Chips);
  return std::nullopt;
}

std::vector<RowPtr<TableHeader_RoulettePannel>> PiecesOf(const TableHeader_Roulette_New& roulette) {
  std::vector<RowPtr<TableHeader_RoulettePannel>> pieces;
  for (const std::string& id : Text::Split(roulette.PannelIDs, ',')) {
    // Spaces around an id are allowed and text that is no number is skipped: "3, x,7" asks for
    // rows 3 and 7.
    const std::optional<int> number = Text::TryParse<int>(Text::Trim(id));
    if (!number) continue;
    if (auto piece = TableManager::GetData<TableHeader_RoulettePannel>(*number)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

RowPtr<TableHeader_Reward> RewardOf(const TableHeader_RoulettePannel& piece) {
  return TableManager::GetData<TableHeader_Reward>(piece.RewardID);
}

// Covers both a list that cannot be read and one that is empty, so front() is reached only with an
// entry.
std::optional<std::pair<int, int>> FirstItemOf(const TableHeader_Reward& reward) {
  const auto items = CommonDefines::GetItemIDandCounts(reward.ItemTableIDandCounts);
  if (!items || items->empty()) return std::nullopt;
  return items->front();
}

// With 8 pieces the bounds are 0 and 7; with one piece both are 0.
int DrawBelowLast(int count) { return Random::Range(0, count - 1); }

}  // namespace RouletteRows
