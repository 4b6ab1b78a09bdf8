#pragma once

#include "play/rules/RuleSingle.h"

// A stage of the time race, which is either cleared, with gold, or not. The tutorial runs under it too, without goals.
class RuleStage final : public RuleSingle {
 private:
  std::optional<Goals> FindGoals(int stageIndex) const override;
};
