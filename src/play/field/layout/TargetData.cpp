/*
 * Rebuilds the row kept for GetTargetData from the current settings; a repeated call replaces that
 * copy but appends another row to the tool.
 */
#include "play/field/layout/TargetData.h"

#include "play/field/layout/TargetLayoutTool.h"

void TargetData::SetTargetData(int ID) {
  m_targetData = MakeRow(ID, ShapeID);
  m_targetData.TargetEffectID = TargetEffectID;
  m_targetData.TargetScoreAreaGroupID = TargetScoreAreaGroupID;
  m_targetData.TeamCheck = TeamCheck;
  m_targetData.IsRandomTarget = IsRandomTarget;
  if (TargetLayoutTool* tool = TargetLayoutTool::Instance_noneCreate()) tool->SetTargetData(m_targetData);
}
