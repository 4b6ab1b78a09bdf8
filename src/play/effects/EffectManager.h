#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/VolatileComponentSingleton.h"
#include "core/tables/RowsFwd.h"
#include "play/effects/EffectType.h"

class AudioClip;
class BaseEffect;

// Pools the effects of a shot and those that the tables give to targets, so that play seldom has to make one.
class EffectManager final : public VolatileComponentSingleton<EffectManager> {
 public:
  using Type = EffectType;
  enum class TargetEffGroupType { None, Activate, Death, Hit };

  void Init();
  void Clear();
  void Free(BaseEffect* effect);

  // The effects of a shot
  BaseEffect* CreateEffect(Type type);
  // Null when none is idle.
  BaseEffect* GetEffect(Type type);
  BaseEffect* Play(Type type, SceneObject& target);
  BaseEffect* Play(Type type, Vec3 pos);

  // The effects and sounds of a target
  void PlayEffect(TargetEffGroupType type, Vec3 pos, const RowPtr<TableHeader_TargetEffectData>& data);
  BaseEffect* GetGroupEff(const std::string& file_name);
  std::shared_ptr<AudioClip> GetGroupEffSound(const std::string& file_name);
  std::shared_ptr<AudioClip> GetEmoticonEffSound(const std::string& file_name) const;

 private:
  using Queue = std::deque<Ref<BaseEffect>>;

  SceneObject* TemplateOf(Type type) const;
  BaseEffect* GetOrCreate(Type type);
  BaseEffect* HandOut(Queue& queue);
  void PlayGroup(Vec3 pos, const std::string& effect, const std::string& sounds, const std::string& baseSounds = {});
  void PlaySound(const std::string& name);

  OptionalRef<SceneObject> objArrowFire;
  OptionalRef<SceneObject> objArrowLine;
  OptionalRef<SceneObject> objArrowTrail;
  OptionalRef<SceneObject> objArrowHit;

  std::map<Type, Queue> m_queueEffects;
  std::map<std::string, Queue> m_dicGroupEff;
  std::vector<Ref<BaseEffect>> m_listActivated;
  std::map<std::string, std::shared_ptr<AudioClip>> m_dicGroupSound;

  COMPONENT(EffectManager, Component, objArrowFire, objArrowLine, objArrowTrail, objArrowHit);
};
