/*
 * Finds the ground once, then keeps a blob just above that height while following the target in x
 * and z.
 */
#include "play/effects/ShadowPlane.h"

#include "engine/animation/Animation.h"
#include "engine/archives/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

void ShadowPlane::Initialize() {
  constexpr float kProbeLength = 10000;
  const Vec3 kProbeOffset{0, 100, 4};
  const std::optional<RayHit> ground = Physics::Raycast(Node().Position() + kProbeOffset, -kUp, kProbeLength);
  const std::shared_ptr<Template> blob = Resources::Load<Template>("Models/ShadowPlane");
  // m_obShadow then stays empty, which makes OnLateUpdate do nothing.
  if (!ground || !blob) return;

  // An animated child is followed in preference to the node itself.
  const Animation* mover = Node().GetComponentInChildren<Animation>(Include::Inactive);
  m_obTransform = mover ? mover->Node() : Node();
  m_obShadow = blob->Instantiate(m_obTransform);
  m_obShadow->name = "ShadowPlane";
  m_groundHeight = ground->point.y;
  OnLateUpdate();
}

void ShadowPlane::OnLateUpdate() {
  constexpr float kLift = 0.02f;
  if (!m_obShadow) return;
  const Vec3 above = m_obTransform->Position();
  m_obShadow->SetPosition({above.x, m_groundHeight + kLift, above.z});
  // The blob is a child of what it follows, so its rotation is reset each time.
  m_obShadow->SetRotation({});
}
