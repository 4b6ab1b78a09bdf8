/*
 * Takes a saga stage's constraint and three clear values from its table row, and returns no goals
 * when the row is missing.
 */
#include "play/rules/RuleSaga.h"

#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"

std::optional<RuleSingle::Goals> RuleSaga::FindGoals(int stageIndex) const {
  const auto row = TableManager::GetData<TableHeader_ChallengeSagaData>(stageIndex);
  if (!row) return std::nullopt;
  return Goals{row->ConstraintType, row->ClearConditionValue1, row->ClearConditionValue2, row->ClearConditionValue3};
}
