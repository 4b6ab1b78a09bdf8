#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

// Ray casts through every loaded scene. The direction may have any length; without one, nothing is hit.
namespace Physics {

enum class Triggers { Hit, Ignore };

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                              Triggers triggers = Triggers::Hit);
// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                               Triggers triggers = Triggers::Hit);

}  // namespace Physics
