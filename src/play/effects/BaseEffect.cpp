/*
 * Takes an effect through its pooled life: Init parks it, Play shows it, and Clear stops and parks
 * it again. Played at a point with a life time, it hands itself back to the manager when that runs
 * out.
 */
#include "play/effects/BaseEffect.h"

#include <algorithm>

#include "play/effects/EffectManager.h"

void BaseEffect::Init(EffectType type, float life_time) {
  m_type = type;
  m_filename.clear();
  // With a minimum of 2, a life_time of 0 becomes 2.
  m_fLifeTime = std::max(life_time, MinLifeTime());
  Park();
}

void BaseEffect::Init(std::string filename, float life_time) {
  // Empties m_filename, so the name is stored after it.
  Init(EffectType::Max, life_time);
  m_filename = std::move(filename);
}

void BaseEffect::Play(Vec3 pos) {
  Node().SetPosition(pos);
  Node().SetActive(true);
  OnPlay();
  if (m_fLifeTime > 0) Invoke(&BaseEffect::IvkLifeEnd, m_fLifeTime);
}

void BaseEffect::Play(SceneObject& transTarget) {
  Node().SetParent(&transTarget, Keep::LocalPose);
  Node().SetLocalPosition({});
  Node().SetLocalRotation({});
  Node().SetActive(true);
  OnPlay();
}

void BaseEffect::Clear() {
  OnClear();
  // A timer left from this use could end the next one early.
  CancelInvoke(&BaseEffect::IvkLifeEnd);
  Park();
}

void BaseEffect::Park() {
  Node().SetActive(false);
  if (const EffectManager* pools = EffectManager::Instance_noneCreate())
    Node().SetParent(&pools->Node(), Keep::LocalPose);
}

void BaseEffect::IvkLifeEnd() {
  if (EffectManager* pools = EffectManager::Instance_noneCreate()) pools->Free(this);
}
