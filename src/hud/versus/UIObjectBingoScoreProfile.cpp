/*
 * Draws a card from a Player's data. Load writes the numbers, remembers which cell holds each and
 * measures the grid from the labels' positions. UpdateScores then marks the latest number called,
 * reads the total score as a mask of completed lines and lays sprites over the grid. Hints are
 * endless blinking sequences that run until ClearRecommandScore stops them.
 */
#include "hud/versus/UIObjectBingoScoreProfile.h"

#include <algorithm>
#include <bit>

#include "base/Format.h"
#include "core/account/Player.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/animation/AniUtility.h"

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kCalled{0.09f, 0.15f, 0.25f, 1};

// Each line is a flag in the total score, so its value can be tested against that mask.
int BitOf(UIObjectBingoScoreProfile::Line line) { return static_cast<int>(line); }

}  // namespace

void UIObjectBingoScoreProfile::Data::Init(uint16_t number) {
  // Takes off the called mark and the hint that the cell may still carry from an earlier board.
  Clear();
  labelData->SetText(ToText(number));
  labelData->SetColor(kWhite);
}

void UIObjectBingoScoreProfile::Data::Activate() {
  labelData->SetColor(kCalled);
  objActivated->SetActive(true);
}

void UIObjectBingoScoreProfile::Data::Hint(bool enable) {
  if (objHint) objHint->SetActive(enable);
}

void UIObjectBingoScoreProfile::Data::Clear() {
  labelData->SetText("");
  objActivated->SetActive(false);
  Hint(false);
}

// A board longer than the card fills the card and no more.
void UIObjectBingoScoreProfile::Load(const Player& data) {
  const std::vector<uint16_t>& board = data.GetBingoData();
  const int count = std::min<int>({static_cast<int>(board.size()), static_cast<int>(dataBingo.size()), kCells});
  m_dicData.clear();
  for (int i = 0; i < count; ++i) {
    dataBingo[i].Init(board[i]);
    // A number that occurs twice on a board leads to its later cell, as the assignment overwrites
    // the earlier one.
    m_dicData[board[i]] = i;
  }
  ClearLines();
  // The measures below read cells up to 12 and the first line sprite.
  if (dataBingo.size() < kCells || sprCompleteLines.empty()) return;
  const auto at = [this](int cell) { return dataBingo[cell].labelData->Node().LocalPosition(); };
  m_fDefaultLineWidth = sprCompleteLines[0]->Size().x;
  // Cells are counted row by row, so 1 is to the right of 0 and 4 is below it. With labels at x 0,
  // 100, 200, 300 and y 0, -100, -200, -300, both sizes are 100 and the centre is 150, -150. The
  // height is positive because y falls from row to row.
  m_fCellWidthSize = at(1).x - at(0).x;
  m_fCellHeightSize = at(0).y - at(4).y;
  m_fXLineCenterPos = (at(0).x + at(3).x) / 2;
  m_fYLineCenterPos = (at(0).y + at(12).y) / 2;
  m_fColumnStartPos = at(0).x;
  m_fRowStartPos = at(0).y;
}

int UIObjectBingoScoreProfile::UpdateScores(const Player& data, bool is_result) {
  // Only the last score is marked, so this has to run after each one. A result skips the marking
  // and draws just the lines.
  if (!is_result && data.GetTotalCount() > 0) {
    const auto cell = m_dicData.find(static_cast<uint16_t>(data.GetScoreAt(data.GetTotalCount() - 1)));
    if (cell != m_dicData.end()) dataBingo[cell->second].Activate();
  }
  const int lines = data.GetTotalScore();
  // An unchanged mask returns early, so lines already drawn do not play their animation again.
  if (lines == m_nTotalScoreState) return 0;
  m_nTotalScoreState = lines;
  if (lines <= 0) {
    m_nPrevBingoCount = 0;
    ClearLines();
    return 0;
  }
  int drawn = 0;
  // Sprites are dealt out afresh from index 0. If Row1 was drawn alone and Column2 is completed
  // next, Column2 takes sprite 0, Row1 moves to sprite 1, and the result is 2 - 1 = 1.
  for (const Line line : kLineOrder) {
    if ((lines & BitOf(line)) && ApplyCompleteType(drawn, line)) ++drawn;
  }
  const int added = drawn - m_nPrevBingoCount;
  m_nPrevBingoCount = drawn;
  return added;
}

bool UIObjectBingoScoreProfile::ApplyCompleteType(int index, Line type) {
  // A line without a free sprite is refused, and the caller then does not count it.
  if (!(m_nTotalScoreState & BitOf(type)) || index < 0 || index >= std::ssize(sprCompleteLines)) return false;
  float x = m_fXLineCenterPos, y = m_fYLineCenterPos, angle = 0, width = m_fDefaultLineWidth;
  const int bit = BitOf(type);
  if (bit >= BitOf(Line::Row1) && bit <= BitOf(Line::Row4)) {
    // The bit's position is the row: a value of 4 gives 2, so y lies two cell heights below the
    // first row. Columns follow from bit 4 on, hence the subtraction below: 64 gives 6 - 4 = 2.
    const int row = std::countr_zero(static_cast<unsigned>(bit));
    y = m_fRowStartPos - row * m_fCellHeightSize;
  } else if (bit >= BitOf(Line::Column1) && bit <= BitOf(Line::Column4)) {
    const int column = std::countr_zero(static_cast<unsigned>(bit)) - 4;
    x = m_fColumnStartPos + column * m_fCellWidthSize;
    angle = 90;
  } else {
    angle = type == Line::Diagonal_1 ? 45 : -45;
    // The diagonal of a square is longer than its side by this factor: a width of 300 becomes
    // 424.26, which is cut to 424 when set.
    width *= ROOT_2;
  }
  Sprite& sprite = *sprCompleteLines[index];
  sprite.Node().SetActive(true);
  sprite.SetWidth(static_cast<float>(static_cast<int>(width)));
  sprite.Node().SetLocalEulerAngles({0, 0, angle});
  sprite.Node().SetLocalPosition({x, y, 0});
  if (index < std::ssize(aniBingoScore)) AniUtility::ResetPlay(aniBingoScore[index]);
  return true;
}

void UIObjectBingoScoreProfile::SetRecommandScore(int score) {
  const auto cell = m_dicData.find(static_cast<uint16_t>(score));
  if (cell == m_dicData.end()) return;
  m_hints.push_back(StartSequence(coRecommandEffect(cell->second)));
}

Sequence UIObjectBingoScoreProfile::coRecommandEffect(int cell) {
  co_await Seconds(kHintDelay);
  // The loop has no end of its own. It stops only through the handle kept in m_hints.
  for (bool on = true;; on = !on) {
    dataBingo[cell].Hint(on);
    co_await Seconds(kHintBlink);
  }
}

void UIObjectBingoScoreProfile::ClearRecommandScore() {
  // The sequences stop before the hints are hidden, or one still running could switch its hint
  // back on.
  for (SequenceHandle& hint : m_hints) hint.Stop();
  m_hints.clear();
  for (Data& cell : dataBingo) cell.Hint(false);
}

void UIObjectBingoScoreProfile::ClearLines() {
  for (Sprite* line : sprCompleteLines) line->Node().SetActive(false);
  for (Animation* animation : aniBingoScore) AniUtility::Reset(animation);
}

void UIObjectBingoScoreProfile::Clear() {
  ClearRecommandScore();
  // With both counters at zero, the next update counts its lines as new.
  m_nTotalScoreState = 0;
  m_nPrevBingoCount = 0;
  m_dicData.clear();
  for (Data& cell : dataBingo) cell.Clear();
  ClearLines();
}
