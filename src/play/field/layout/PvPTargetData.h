#pragma once

#include <vector>

#include "play/field/layout/PlacedTarget.h"

// A hand-placed target of a versus field. It gives its rows as the cells of the tables.
class PvPTargetData final : public PlacedTarget {
 public:
  NESTED_ENUM(eTeamCheck, ValidAll, ValidOnly1P, ValidOnly2P);

  std::string GetShapeResourceName() const;
  // Radius, the last column, is left empty.
  std::vector<std::string> GetTargetData(int ID, int ShapeID) const;
  static std::vector<std::string> GetTargetGroupData(int id, int group_id, int target_id);

  int EffectID = 0;
  std::string FolderName;
  int ScoreAreaGroupID = 0;
  eTeamCheck TeamCheck = eTeamCheck::ValidAll;
  int RandomTargetCount = 0;

  COMPONENT(PvPTargetData, PlacedTarget, EffectID, FolderName, ScoreAreaGroupID, TeamCheck, RandomTargetCount);
};
