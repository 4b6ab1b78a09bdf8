#pragma once

#include <memory>
#include <string>

#include "core/tables/FieldRows.h"
#include "engine/animation/AnimationClip.h"
#include "shell/startup/ComponentObject.h"

// A target that a designer has placed in a scene: what both kinds say about their row of the target table.
class PlacedTarget : public ComponentObject {
 public:
  std::string SpecialScoreIndex = "0";
  int Life = 0;
  bool IsTrapTarget = false;
  bool IsInactiveInDeath = false;
  float DeathDelay = 0;
  bool IsPenetrative = false;
  bool IsDeathRevival = false;
  int RegenDelay = 0;
  std::string aniAssetBaseName;
  std::shared_ptr<AnimationClip> aniFileName;
  float CtrlAniStartDelay = 0;

 protected:
  TableHeader_TargetData MakeRow(int id, int shapeId) const;

  COMPONENT(PlacedTarget, ComponentObject, SpecialScoreIndex, Life, IsTrapTarget, IsInactiveInDeath, DeathDelay,
            IsPenetrative, IsDeathRevival, RegenDelay, aniAssetBaseName, aniFileName, CtrlAniStartDelay);
};
