/*
 * Turns a placed versus target into table text: its own settings overwrite fields of the row from
 * MakeRow, and each field then becomes a cell in visiting order.
 */
#include "play/field/layout/PvPTargetData.h"

#include "base/Format.h"

std::string PvPTargetData::GetShapeResourceName() const { return Format("Cms{0}@{1}", FolderName, Node().name); }

std::vector<std::string> PvPTargetData::GetTargetData(int ID, int ShapeID) const {
  TableHeader_TargetData row = MakeRow(ID, ShapeID);
  row.TargetEffectID = EffectID;
  row.TargetScoreAreaGroupID = ScoreAreaGroupID;
  row.TeamCheck = static_cast<int>(TeamCheck);
  row.IsRandomTarget = RandomTargetCount;

  std::vector<std::string> cells;
  row.VisitFields([&](std::string_view, const auto& value) { cells.push_back(ToText(value)); });
  // Blanks whichever field VisitFields reaches last, so it depends on the column order.
  cells.back().clear();
  return cells;
}

std::vector<std::string> PvPTargetData::GetTargetGroupData(int id, int group_id, int target_id) {
  return {ToText(id), ToText(group_id), ToText(target_id)};
}
