/*
 * Moves two objects in local z only: distance 90 and offset 20 put them at 110 and -19.
 */
#include "play/field/ColliderCtrl.h"

namespace {

void SetDepth(SceneObject& object, float z) { object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), z)); }

}  // namespace

void ColliderCtrl::SetEnvs(float distance, float offset) {
  constexpr float kMissCheckShare = -0.95f;
  SetDepth(*trans, distance + offset);
  SetDepth(*transCheckMiss, offset * kMissCheckShare);
}
