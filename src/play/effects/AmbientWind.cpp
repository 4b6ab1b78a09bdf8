/*
 * Asks the wind manager for its wind, passing the match's rate, or 1 without a match.
 */
#include "play/effects/AmbientWind.h"

#include "play/match/InGameManager.h"
#include "play/match/WindManager.h"

Vec3 AmbientWind() {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  return WindManager::Instance().GetActivatedWind(match ? match->GetEnvWindRate() : 1);
}
