/*
 * Listens for wind changes from start to destruction and turns each into a signed turning speed,
 * which every frame then applies about the up axis.
 */
#include "play/effects/CloudObject.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "core/CommonDefines.h"
#include "engine/scene/Time.h"
#include "play/match/EventManager.h"

namespace {

constexpr float kCalm = 0.0001f;
constexpr float kCalmDrift = 0.02f;
constexpr float kSlowestDrift = 0.03f;
constexpr float kDegreesPerSecond = 25;

}  // namespace

void CloudObject::OnStart() { EventManager::SetChangeWind({this, &CloudObject::OnChangeWind}, true); }

void CloudObject::OnDestroy() { EventManager::SetChangeWind({this, &CloudObject::OnChangeWind}, false); }

void CloudObject::OnChangeWind(Vec3 windForce) {
  const float force = windForce.x * CommonDefines::WIND_CORRECTION;
  // Calm air still gets a small random drift either way. Otherwise the direction is kept and the
  // size raised to at least 0.03: 0.01 becomes 0.03, and -0.5 stays.
  m_windForce = std::abs(force) < kCalm ? Random::Range(-kCalmDrift, kCalmDrift)
                                        : std::copysign(std::max(std::abs(force), kSlowestDrift), force);
}

void CloudObject::OnUpdate() {
  Node().SetRotation(Math::AngleAxis(m_windForce * Time::Delta() * kDegreesPerSecond, kUp) * Node().Rotation());
}
