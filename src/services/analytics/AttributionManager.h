#pragma once

#include <cstdint>
#include <string_view>

// Tells the attribution service how far a new player gets.
namespace AttributionManager {

void TutorialStart();
void Tutorial_Completed();
void Stage_1_Completed();
void Stage_5_Completed();
void Stage_10_Completed();

// The price is in US dollars.
void Revenue(double price, std::string_view productID, int totalPlayTime, int level);
void SessionFinished(int sessionLength, int64_t chips, int64_t cash, int stamina, int totalPlayTime);

}  // namespace AttributionManager
