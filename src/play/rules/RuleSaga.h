#pragma once

#include "play/rules/RuleSingle.h"

// A stage of the saga, with its three medals.
class RuleSaga final : public RuleSingle {
 private:
  std::optional<Goals> FindGoals(int stageIndex) const override;
};
