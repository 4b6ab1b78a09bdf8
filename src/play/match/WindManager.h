#pragma once

#include "base/Math.h"
#include "core/CommonDefines.h"
#include "core/Singleton.h"
#include "core/tables/RandomGenerator.h"
#include "core/tables/RowsFwd.h"

// The wind of a match. It is drawn from the match's seed, so both sides meet the same wind as long as they draw equally
// often. `itemValue` is a player's wind factor: it scales what is announced or answered, never what is kept.
class WindManager final : public Singleton<WindManager> {
 public:
  using RoundFactor = RowPtr<TableHeader_RoundFactorGroup>;

  void Init(int seed, int count) { scriptRandom.Init(seed, count); }
  void Clear();

  // Draws a wind and puts it in force.
  void CalcWind(const RoundFactor& factor, float itemValue) { SetWind(GetWindForce(factor), itemValue); }
  Vec3 GetWindForce(const RoundFactor& factor);
  void SetWind(Vec3 wind, float itemValue);
  // Announces the wind in force again.
  void UpdateWindItemEffect(float itemValue) const;
  Vec3 GetActivatedWind(float itemValue) const { return m_activatedWindForce * itemValue; }

  static CommonDefines::WindPower GetWindPower(Vec3 wind);

 private:
  RandomGenerator scriptRandom;
  Vec3 m_activatedWindForce{0};
};
