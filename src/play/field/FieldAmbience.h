#pragma once

#include <memory>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "core/tables/RowsFwd.h"

class AudioClip;
class SceneObject;

// A field's weather and the loops that are heard on it.
class FieldAmbience {
 public:
  // The loops start silent; the phase raises them when play begins.
  void Load(const TableHeader_FieldShapeData& shape);
  void OnChangeWind(Vec3 windForce);
  void StopSounds();
  void Clear();

 private:
  void StartLoops(const TableHeader_FieldShapeData& shape);
  void StartParticles(const TableHeader_FieldShapeData& shape);

  std::shared_ptr<AudioClip> m_envBgmClip;
  std::shared_ptr<AudioClip> m_envWindClip;
  std::shared_ptr<AudioClip> m_envWeatherClip;
  std::vector<Ref<SceneObject>> m_objEnvParticles;
};
