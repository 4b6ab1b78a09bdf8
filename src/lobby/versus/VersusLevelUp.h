#pragma once

// After a versus match: the level-up popup, when the player has risen since `GlobalData::pre_level`.
namespace VersusLevelUp {

void ShowIfRisen();

}  // namespace VersusLevelUp
