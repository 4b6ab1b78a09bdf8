#pragma once

#include "play/rules/RuleVersus.h"

// The classic match: the better set earns a set point, a drawn set one each. A player's total holds set points only.
class RuleMatchPoints final : public RuleVersus {
 public:
  int GetTotalPoints(const Player& /*player*/, int /*score*/) const override { return 0; }
  void UpdateRoundScores(const PlayerPtr& winner, const PlayerPtr& loser, bool isDraw) override;
  bool IsPlayRapidBGM() const override;
  float GetPlayEndDelay(CommonDefines::MatchEndType endType) const override { return EndDelay(endType, 6.5f); }
};
