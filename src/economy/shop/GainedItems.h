#pragma once

#include <string>

#include "core/CommonDefines.h"

// How the gained-item popups name and picture a gain.
namespace GainedItems {

struct Look {
  std::string name;  // localised; empty for an unknown gain
  std::string icon;  // a sprite; empty for none
};

Look OfStat(CommonDefines::EPlayerStat stat);
// The big icon of an item's kind; a consumable shows that of its effect.
Look OfItem(int itemId);
// An amount is never shown above what may be held.
int ShownAmount(int itemId, int amount);

}  // namespace GainedItems
