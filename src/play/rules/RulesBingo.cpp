/*
 * Scores a bingo race on boards of four by four cells, where a total is a set of bits and not a
 * sum. AddRecord passes a scoring number to the listed players, and GetTotalPoints returns the
 * bits of the lines that are complete but not yet in the total. Both line queries rest on
 * MissingNumbers, which gives no answer for a counted line, so a line is reported only until its
 * bit is in the total.
 */
#include "play/rules/RulesBingo.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/account/Player.h"

namespace {

using LineType = RulesBingo::BingoCompleteType;
using enum LineType;

struct Line {
  LineType type;
  std::array<int, RulesBingo::CELL_WIDTH_COUNT> cells;
};

// Cells count along the rows from 0, so row r and column c, also from 0, is cell 4r + c: row 2,
// column 1 is cell 9.
constexpr Line kLines[] = {
    {Row1, {0, 1, 2, 3}},        {Row2, {4, 5, 6, 7}},         {Row3, {8, 9, 10, 11}},    {Row4, {12, 13, 14, 15}},
    {Column1, {0, 4, 8, 12}},    {Column2, {1, 5, 9, 13}},     {Column3, {2, 6, 10, 14}}, {Column4, {3, 7, 11, 15}},
    {Diagonal_1, {3, 6, 9, 12}}, {Diagonal_2, {0, 5, 10, 15}},
};
// Ten lines give 1023, which covers the enum's bits from 1 to 512.
constexpr unsigned kAllLines = (1u << std::size(kLines)) - 1;
constexpr size_t kCellCount = RulesBingo::CELL_WIDTH_COUNT * RulesBingo::CELL_HEIGHT_COUNT;

// The numbers of the line that have not been called. None for a line that is already counted, for what is no line, and
// while the player has no whole board.
std::optional<std::vector<int>> MissingNumbers(LineType type, const Player& player) {
  const Line* line = std::ranges::find(kLines, type, &Line::type);
  const std::vector<uint16_t>& board = player.GetBingoData();
  // A total of 17 is 1 + 16, so Row1 and Column1 are counted and the other lines are still open.
  const bool isCounted = player.GetTotalScore() & static_cast<int>(type);
  if (line == std::end(kLines) || isCounted || board.size() < kCellCount) return std::nullopt;

  std::vector<int> missing;
  for (const int cell : line->cells) {
    if (!player.IsGained(board[cell])) missing.push_back(board[cell]);
  }
  return missing;
}

}  // namespace

bool RulesBingo::IsCompleteLine(BingoCompleteType type, const Player& player) {
  const auto missing = MissingNumbers(type, player);
  return missing && missing->empty();
}

int RulesBingo::GetEmptyScore(BingoCompleteType type, const Player& player) {
  const auto missing = MissingNumbers(type, player);
  return missing && missing->size() == 1 ? missing->front() : 0;
}

int RulesBingo::GetBingoCount(const Player& player) { return std::popcount(player.GetTotalScore() & kAllLines); }

int RulesBingo::AddRecord(Player& /*target*/, int score, Player* extraTarget, int extraScore) {
  if (m_listPlayers.empty()) return 0;
  // The extra score is used only when the main score is not positive; one call never records both.
  if (score > 0) {
    for (const PlayerPtr& player : m_listPlayers) UpdatePlayerRecord(*player, score);
  } else if (extraTarget) {
    UpdatePlayerRecord(*extraTarget, extraScore);
  }
  return score;
}

int RulesBingo::GetTotalPoints(const Player& player, int /*score*/) const {
  int newLines = 0;
  for (const Line& line : kLines) {
    // One number can finish several lines at once: Row1 and Column1 together return 17.
    if (IsCompleteLine(line.type, player)) newLines |= static_cast<int>(line.type);
  }
  return newLines;
}

PlayRule::PlayStep RulesBingo::ProcessShotEnd(const Player& /*player*/, bool /*isRoundTimeout*/, bool isGameEnd) const {
  if (isGameEnd || NeedChangeSet()) return PlayStep::ChangeSet;
  return NeedChangeTurn() ? PlayStep::ChangeTeam : PlayStep::NextShot;
}
