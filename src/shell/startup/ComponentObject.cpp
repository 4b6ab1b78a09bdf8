/*
 * Looks each part up on first use and keeps it; while none is found, every call looks again.
 */
#include "shell/startup/ComponentObject.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"

Collider* ComponentObject::_collider() const {
  if (!m_collider) m_collider = GetComponent<Collider>();
  return m_collider;
}

Animation* ComponentObject::_animation() const {
  if (!m_animtaion) m_animtaion = GetComponent<Animation>();
  return m_animtaion;
}
