#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"

class RankUserItem;
struct RankProperty;
struct SingleHistory;

// What the time-race screens read alike: the season, the stages of its preset and the player's run.
namespace TimeRaceSeason {

// The local player's time-race history; null when the server has sent none.
const SingleHistory* History();
// The time race's season with the highest number; null while none is known.
const RankProperty* Latest();
// The preset's stages in order. A listed id without a row is left out.
std::vector<RowPtr<TableHeader_ChallengeData>> Stages();
// The player's row in the latest season; null while no season is known.
std::shared_ptr<RankUserItem> MyItem();
std::int64_t ServerNow();
std::string RecordTime(std::int64_t ticks);

}  // namespace TimeRaceSeason
