#pragma once

#include "play/field/layout/PlacedTarget.h"

// A hand-placed target of a single-player stage.
class TargetData final : public PlacedTarget {
 public:
  // Makes the row, and hands it to the TargetLayoutTool when there is one.
  void SetTargetData(int ID);
  const TableHeader_TargetData& GetTargetData() const { return m_targetData; }
  int GetRandomCount() const { return IsRandomTarget; }

  int TargetEffectID = 0;
  int ShapeID = 0;
  int TargetScoreAreaGroupID = 0;
  int TeamCheck = 0;
  int IsRandomTarget = 0;

 private:
  TableHeader_TargetData m_targetData;

  COMPONENT(TargetData, PlacedTarget, TargetEffectID, ShapeID, TargetScoreAreaGroupID, TeamCheck, IsRandomTarget);
};
