/*
 * Draws winds from a seeded generator, keeps the latest unscaled and announces it multiplied by a
 * player's factor. Init must come before the first draw, and a change of factor needs only a new
 * announcement, not a new draw.
 */
#include "play/match/WindManager.h"

#include <cmath>

#include "core/tables/FieldRows.h"
#include "play/match/EventManager.h"

namespace {
constexpr float kMaxTilt = 30;  // degrees above or below the level
constexpr int kTableUnitsPerStep = 100;
constexpr float kStrengthPerStep = 0.1f;
}  // namespace

void WindManager::Clear() {
  m_activatedWindForce = Vec3(0);
  scriptRandom.Clear();
}

// Both sides of a match rely on the number and the order of these draws.
Vec3 WindManager::GetWindForce(const RoundFactor& factor) {
  // Without a factor nothing is drawn. With one, the chance is drawn even if MaxWindPower then
  // rules the wind out.
  if (!factor || scriptRandom.GetRange(0, 100) >= factor->WindRate || factor->MaxWindPower < 1) return Vec3(0);

  const int power = scriptRandom.GetRange(factor->MinWindPower, factor->MaxWindPower);
  const float tilt = scriptRandom.GetValue() * (2 * kMaxTilt) - kMaxTilt;
  const bool blowsLeft = scriptRandom.GetRange(0, 2) == 0;

  const float angle = glm::radians(blowsLeft ? tilt + 180 : tilt);
  // Whole steps only: a power of 250 gives 2 steps and a strength of 0.2, and a power below 100
  // gives no wind.
  const int steps = power / kTableUnitsPerStep;
  return Vec3(std::cos(angle), std::sin(angle), 0) * (steps * kStrengthPerStep);
}

void WindManager::SetWind(Vec3 wind, float itemValue) {
  m_activatedWindForce = wind;
  UpdateWindItemEffect(itemValue);
}

void WindManager::UpdateWindItemEffect(float itemValue) const {
  EventManager::ExecuteEvent_ChangeWind(GetActivatedWind(itemValue));
}

CommonDefines::WindPower WindManager::GetWindPower(Vec3 wind) {
  using namespace CommonDefines;
  const float squared = glm::dot(wind, wind);
  if (squared <= 0) return WindPower::None;
  return squared < WIND_CENTER_POWER * WIND_CENTER_POWER ? WindPower::Weak : WindPower::Strong;
}
