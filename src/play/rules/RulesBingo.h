#pragma once

#include "play/rules/RuleVersus.h"

// Every scoring arrow calls its number for both boards. A player's total is the set of completed lines, a bit for each.
class RulesBingo final : public RuleVersus {
 public:
  NESTED_ENUM(BingoCompleteType, None, Row1 = 1, Row2 = 2, Row3 = 4, Row4 = 8, Column1 = 16, Column2 = 32, Column3 = 64,
              Column4 = 128, Diagonal_1 = 256, Diagonal_2 = 512);
  static constexpr int MAX_BINGO_COUNT = 3;
  static constexpr int CELL_WIDTH_COUNT = 4;
  static constexpr int CELL_HEIGHT_COUNT = 4;

  // Whether the line is complete and has not been counted yet.
  static bool IsCompleteLine(BingoCompleteType type, const Player& player);
  // The one number that the line still lacks; 0 when it lacks none or several.
  static int GetEmptyScore(BingoCompleteType type, const Player& player);
  static int GetBingoCount(const Player& player);

  void UpdatePlayerRecord(Player& player, int score) { PlayRule::AddRecord(player, score); }
  int AddRecord(Player& target, int score, Player* extraTarget = nullptr, int extraScore = 0) override;
  int GetTotalPoints(const Player& player, int score) const override;
  PlayStep ProcessShotEnd(const Player& player, bool isRoundTimeout, bool isGameEnd) const override;
  bool IsUpdateRoundScore(const std::optional<Pack_MatchEnd>& /*endData*/) const override { return false; }
  // Until the rival's board arrives, which cuts the wait short.
  float GetRoundStartDelay() const override { return 999; }
  float GetPlayEndDelay(CommonDefines::MatchEndType endType) const override { return EndDelay(endType, 4.2f); }
};
