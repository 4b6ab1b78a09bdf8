/*
 * Applies an offset, turn or factor to the value that Rest gives for the object's present one,
 * then reads the result back into `shown`.
 */
#include "engine/animation/RestPose.h"

void RestPose::Move(Vec3 offset) {
  Node().SetLocalPosition(m_restPosition.Rest(Node().LocalPosition()) + offset);
  m_restPosition.shown = Node().LocalPosition();
}

void RestPose::Turn(const Quat& turn) {
  Node().SetLocalRotation(m_restRotation.Rest(Node().LocalRotation()) * turn);
  m_restRotation.shown = Node().LocalRotation();
}

void RestPose::Grow(Vec3 factor) {
  Node().SetLocalScale(m_restScale.Rest(Node().LocalScale()) * factor);
  m_restScale.shown = Node().LocalScale();
}
