#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "play/effects/EffectType.h"

// An effect that EffectManager keeps in a pool, parked under its own object.
class BaseEffect : public Component {
 public:
  // Without a life time it plays until its owner frees it.
  void Init(EffectType type, float life_time);
  void Init(std::string filename, float life_time);
  void Play(Vec3 pos);
  // Rides on that object, and never ends by itself.
  void Play(SceneObject& transTarget);
  void Clear();

  EffectType Type() const { return m_type; }
  const std::string& Name() const { return m_filename; }

 protected:
  virtual float MinLifeTime() const { return 0; }
  virtual void OnPlay() {}
  virtual void OnClear() {}

 private:
  void Park();
  void IvkLifeEnd();

  EffectType m_type = EffectType::Max;
  std::string m_filename;
  float m_fLifeTime = 0;

  COMPONENT(BaseEffect, Component);
};
