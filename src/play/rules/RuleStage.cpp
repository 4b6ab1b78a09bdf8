/*
 * Turns a challenge row into goals with three equal thresholds, so that a total grades as Gold or
 * None.
 */
#include "play/rules/RuleStage.h"

#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"

std::optional<RuleSingle::Goals> RuleStage::FindGoals(int stageIndex) const {
  const auto row = TableManager::GetData<TableHeader_ChallengeData>(stageIndex);
  if (!row) return std::nullopt;
  const int clear = row->ClearConditionValue1;
  return Goals{row->ConstraintType, clear, clear, clear};
}
