/*
 * Keeps idle effects in queues, one per type for the effects of a shot and one per name for those
 * that tables give. Handing one out moves it from the front of its queue to the list of activated
 * effects, and Free moves it back. An empty queue is filled first and then served in the usual
 * way, so new and reused effects take the same path. Sounds are not pooled like this but cached by
 * name and shared.
 */
#include "play/effects/EffectManager.h"

#include "base/Random.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "play/effects/AssetEffect.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int kReadyOfEachKind = 2;
constexpr float kLifeTime = 1;

bool RidesOnArrow(EffectType type) { return type == EffectType::Line || type == EffectType::Trail; }

BaseEffect& EffectOf(SceneObject& object) {
  // An object without an effect component of its own gets an AssetEffect, so callers can rely on a
  // reference.
  BaseEffect* own = object.GetComponent<BaseEffect>();
  return own ? *own : object.AddComponent<AssetEffect>();
}

}  // namespace

void EffectManager::Init() {
  for (int round = 0; round < kReadyOfEachKind; ++round) {
    for (const Type type : {Type::Fire, Type::Line, Type::Trail, Type::ArrowHit}) {
      // Only idle effects count, so a repeated call tops up: a queue with one left gets one more
      // in the first round and none in the second.
      if (std::ssize(m_queueEffects[type]) < kReadyOfEachKind) CreateEffect(type);
    }
  }
}

void EffectManager::Clear() {
  // Walks a copy, because Free erases from the list and would invalidate the iteration.
  for (const Ref<BaseEffect>& effect : std::vector(m_listActivated)) Free(effect);
  m_listActivated.clear();
}

void EffectManager::Free(BaseEffect* effect) {
  // An effect that is not handed out, or was freed already, is ignored. Without this it could
  // stand in a queue twice and be given to two users.
  if (!effect || std::erase(m_listActivated, effect) == 0) return;
  effect->Clear();
  // Type Max sends the effect back to the queue of its name, so the name must still be the one it
  // was created under.
  Queue& queue = effect->Type() == Type::Max ? m_dicGroupEff[effect->Name()] : m_queueEffects[effect->Type()];
  queue.emplace_back(effect);
}

SceneObject* EffectManager::TemplateOf(Type type) const {
  switch (type) {
    case Type::Fire: return objArrowFire;
    case Type::Line: return objArrowLine;
    case Type::Trail: return objArrowTrail;
    case Type::ArrowHit: return objArrowHit;
    default: return nullptr;
  }
}

BaseEffect* EffectManager::CreateEffect(Type type) {
  const SceneObject* source = TemplateOf(type);
  // A type without a template gives null, and Play then shows nothing.
  if (!source) return nullptr;
  BaseEffect& effect = EffectOf(source->Instantiate(&Node()));
  // Lines and trails get a life time of 0, the others kLifeTime.
  effect.Init(type, RidesOnArrow(type) ? 0 : kLifeTime);
  m_queueEffects[type].emplace_back(effect);
  return &effect;
}

BaseEffect* EffectManager::HandOut(Queue& queue) {
  if (queue.empty()) return nullptr;
  // The reference is stored in the list before the queue drops its own.
  m_listActivated.push_back(queue.front());
  queue.pop_front();
  return m_listActivated.back();
}

BaseEffect* EffectManager::GetEffect(Type type) { return HandOut(m_queueEffects[type]); }

BaseEffect* EffectManager::GetOrCreate(Type type) {
  if (m_queueEffects[type].empty()) CreateEffect(type);
  return GetEffect(type);
}

BaseEffect* EffectManager::Play(Type type, SceneObject& target) {
  BaseEffect* effect = GetOrCreate(type);
  if (effect) effect->Play(target);
  return effect;
}

BaseEffect* EffectManager::Play(Type type, Vec3 pos) {
  BaseEffect* effect = GetOrCreate(type);
  if (effect) effect->Play(pos);
  return effect;
}

void EffectManager::PlayEffect(TargetEffGroupType type, Vec3 pos, const RowPtr<TableHeader_TargetEffectData>& data) {
  if (!data) return;
  switch (type) {
    case TargetEffGroupType::Activate: return PlayGroup(pos, data->ActivateEffName, data->ActivateSoundName);
    case TargetEffGroupType::Death: return PlayGroup(pos, data->DeathEffName, data->DeathSoundName);
    case TargetEffGroupType::Hit: return PlayGroup(pos, data->HitEffName, data->HitSoundName, data->HitBaseSoundName);
    case TargetEffGroupType::None: return;
  }
}

void EffectManager::PlayGroup(Vec3 pos, const std::string& effect, const std::string& sounds,
                              const std::string& baseSounds) {
  // A missing effect does not silence the sounds below.
  if (BaseEffect* shown = GetGroupEff(effect)) shown->Play(pos);
  if (!CommonDefines::IsEmptyString(baseSounds)) {
    const std::vector<std::string> choices = Text::Split(baseSounds, ',');
    // Just one of the base sounds is drawn, whereas all names in the other list are played.
    PlaySound(choices[Random::Range(0, static_cast<int>(choices.size()))]);
  }
  for (const std::string& name : Text::Split(sounds, ',')) PlaySound(name);
}

void EffectManager::PlaySound(const std::string& name) {
  if (const std::shared_ptr<AudioClip> clip = GetGroupEffSound(name)) SoundManager::Instance().PlayClip(clip, 1);
}

BaseEffect* EffectManager::GetGroupEff(const std::string& file_name) {
  if (CommonDefines::IsEmptyString(file_name)) return nullptr;
  Queue& queue = m_dicGroupEff[file_name];
  if (queue.empty()) {
    SceneObject* object = ResourceManager::Instance().GetPoolObject<SceneObject>(file_name);
    if (!object) {
      Debug::LogError(Format("Not Exist Eff Obj >> {0}", file_name));
      return nullptr;
    }
    // Queued first so that HandOut below can treat it like an idle one.
    queue.emplace_back(EffectOf(*object))->Init(file_name, kLifeTime);
  }
  return HandOut(queue);
}

std::shared_ptr<AudioClip> EffectManager::GetGroupEffSound(const std::string& file_name) {
  if (CommonDefines::IsEmptyString(file_name)) return nullptr;
  // A reference into the map, so the load below fills the cache. A failed load leaves null there
  // and is tried and logged again on the next call.
  std::shared_ptr<AudioClip>& clip = m_dicGroupSound[file_name];
  if (!clip) clip = ResourceManager::Instance().GetPoolObject<AudioClip>(file_name);
  if (!clip) Debug::LogError(Format("Not Exist Eff Sound >> {0}", file_name));
  return clip;
}

std::shared_ptr<AudioClip> EffectManager::GetEmoticonEffSound(const std::string& file_name) const {
  if (CommonDefines::IsEmptyString(file_name)) return nullptr;
  // Looks only in the cache and never loads, so GetGroupEffSound must have fetched the clip
  // before.
  const auto found = m_dicGroupSound.find(file_name);
  if (found != m_dicGroupSound.end() && found->second) return found->second;
  Debug::LogError(Format("Not Exist Emo Eff Sound >> {0}", file_name));
  return nullptr;
}
