#pragma once

#include "play/rules/PlayRule.h"

// What the two-player rules share. The server's records decide the turns, the sets and the end.
class RuleVersus : public PlayRule {
 public:
  void SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) override;
  Vec3 GetPlayerPos(const PlayerPtr& player) const override;
  PlayStep ProcessShotEnd(const Player& player, bool isRoundTimeout, bool isGameEnd) const override;
  bool IsUpdateRoundScore(const std::optional<Pack_MatchEnd>& endData) const override;
  bool IsGameEnd(bool existResult) const override { return existResult; }
  bool IsShowResult() const override { return true; }
  float GetChangePlayerDelay() const override { return 1.7f; }

 protected:
  // Only a win that was played out gets its celebration.
  static float EndDelay(CommonDefines::MatchEndType endType, float celebration);

  Vec3 m_player1Pos{0};
  Vec3 m_player2Pos{0};
};
