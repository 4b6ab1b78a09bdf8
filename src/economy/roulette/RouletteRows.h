#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/RewardRows.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

// How the roulette screens read the game data of the wheels.
namespace RouletteRows {

// The first wheel row of a kind, which prices its spin.
RowPtr<TableHeader_Roulette_New> FirstOf(Enum_RouletteType kind);
// The last wheel row of a kind, whose pieces its reward list shows.
RowPtr<TableHeader_Roulette_New> LastOf(Enum_RouletteType kind);
std::vector<RowPtr<TableHeader_Roulette_New>> AllOf(Enum_RouletteType kind);
// The icon of the currency that a spin of the kind costs; none for a ticket, a store price or no price.
std::optional<std::string> PriceIcon(Enum_RouletteType kind);
// The pieces of a wheel in its order; ids without a row are left out.
std::vector<RowPtr<TableHeader_RoulettePannel>> PiecesOf(const TableHeader_Roulette_New& roulette);
RowPtr<TableHeader_Reward> RewardOf(const TableHeader_RoulettePannel& piece);
// The first item of a reward and its count; none when the reward holds no item.
std::optional<std::pair<int, int>> FirstItemOf(const TableHeader_Reward& reward);
// A board's draw among `count` pieces: any index but the last, unless it is the only one.
int DrawBelowLast(int count);

}  // namespace RouletteRows
