/*
 * Starts a field's weather loop, scene loop and particles at high quality only, and swaps the wind
 * loop when the strength of the wind changes. Each loop stays in a member, because stopping or
 * fading it needs the same clip again.
 */
#include "play/field/FieldAmbience.h"

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "play/match/WindManager.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr char SCENE_AMBIENT_SOUND_TAG[] = "ambsound";
constexpr float kWindFadeTime = 1;

std::shared_ptr<AudioClip> WindClip(CommonDefines::WindPower power) {
  // No wind means no clip; any power other than None and Strong gets the weak one.
  if (power == CommonDefines::WindPower::None) return nullptr;
  const bool isStrong = power == CommonDefines::WindPower::Strong;
  return SoundManager::Instance().GetAudioClip(isStrong ? AttachedSoundData::INGAME_AMB_HARDWIND
                                                        : AttachedSoundData::INGAME_AMB_WEEKWIND);
}

}  // namespace

void FieldAmbience::Load(const TableHeader_FieldShapeData& shape) {
  if (GlobalData::Instance().IsHighQuality()) {
    StartLoops(shape);
    StartParticles(shape);
  }
  // Done at lower quality too, since OnChangeWind starts wind loops without asking for the
  // quality.
  SoundManager::Instance().SetEvnBGMVolume(0);
}

void FieldAmbience::StartLoops(const TableHeader_FieldShapeData& shape) {
  if (!CommonDefines::IsEmptyString(shape.EnvSoundName)) {
    m_envWeatherClip = ResourceManager::Instance().GetPoolObject<AudioClip>(shape.EnvSoundName);
  }
  // The scene may lack the tagged object, or the object its source; m_envBgmClip then stays empty.
  const SceneObject* ambience = Scenes::FindWithTag(SCENE_AMBIENT_SOUND_TAG);
  if (const AudioSource* source = ambience ? ambience->GetComponent<AudioSource>() : nullptr)
    m_envBgmClip = source->Clip();
  for (const auto& clip : {m_envWeatherClip, m_envBgmClip}) {
    if (clip) SoundManager::Instance().PlayEnvBGM(clip);
  }
}

void FieldAmbience::StartParticles(const TableHeader_FieldShapeData& shape) {
  if (CommonDefines::IsEmptyString(shape.EnvParticleName)) return;
  for (const std::string& name : Text::Split(shape.EnvParticleName, ',')) {
    m_objEnvParticles.emplace_back(ResourceManager::Instance().GetPoolObject<SceneObject>(name));
  }
}

void FieldAmbience::OnChangeWind(Vec3 windForce) {
  const std::shared_ptr<AudioClip> clip = WindClip(WindManager::GetWindPower(windForce));
  // Wind that changes within the same power keeps its loop running without a restart.
  if (clip == m_envWindClip) return;
  SoundManager& sound = SoundManager::Instance();
  if (m_envWindClip) {
    sound.FadeOutEnvBGM(m_envWindClip, 0, kWindFadeTime);
    // When the wind dies down there is no new clip, and the old one just fades out.
    if (clip) sound.FadeInEnvBGM(clip, 0, 1, kWindFadeTime);
  } else {
    // The clip cannot be null here: it differs from m_envWindClip, which is.
    sound.PlayEnvBGM(clip);
  }
  m_envWindClip = clip;
}

void FieldAmbience::StopSounds() {
  SoundManager* sound = SoundManager::Instance_noneCreate();
  for (std::shared_ptr<AudioClip>* loop : {&m_envBgmClip, &m_envWeatherClip, &m_envWindClip}) {
    // Without a sound manager there is nothing to stop, but the clips are still released.
    if (sound && *loop) sound->StopEnvBGM(*loop);
    loop->reset();
  }
}

void FieldAmbience::Clear() {
  StopSounds();
  for (const Ref<SceneObject>& particles : m_objEnvParticles) {
    // StartParticles stores what the pool returns unchecked, so an entry can be null.
    if (particles) particles->Destroy();
  }
  m_objEnvParticles.clear();
}
