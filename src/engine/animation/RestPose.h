#pragma once

#include "engine/scene/Component.h"

// Remembers the pose that the relative channels of clips count from: the one that anything else last gave the object.
// It sits on the moved object, so that neither replays, nor several players, nor copies add their offsets up.
class RestPose final : public Component {
 public:
  void Move(Vec3 offset);
  void Turn(const Quat& turn);
  void Grow(Vec3 factor);

 private:
  template <class T>
  struct Memory {
    const T& Rest(const T& current) {
      if (!isKnown || current != shown) rest = current;
      isKnown = true;
      return rest;
    }

    T rest{};
    T shown{};
    bool isKnown = false;
    FIELDS(rest, shown, isKnown);
  };

  Memory<Vec3> m_restPosition;
  Memory<Quat> m_restRotation;
  Memory<Vec3> m_restScale;

  COMPONENT(RestPose, Component, m_restPosition, m_restRotation, m_restScale);
};
