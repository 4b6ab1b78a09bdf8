/*
 * Writes one player's round scores and total into labels and moves a cursor along the rounds.
 * OnCreate must come before ActivateRound, since it stores the place from which the cursor's steps
 * are measured.
 */
#include "hud/board/UIObjectScoreProfile.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Label.h"

void UIObjectScoreProfile::Load(const std::shared_ptr<Player>& player, int maxRound) {
  m_activatedPlayer = player;
  labellTotalScore->SetText("0");
  EmptyRoundsFrom(maxRound - 1);
}

void UIObjectScoreProfile::ActivateRound(uint8_t setCount, int roundScore) {
  if (setCount < labelScores.size()) labelScores[setCount]->SetText(ToText(roundScore));
  // Counted from the stored start, not the current place: round index 3 at a width of 40 lies 120
  // to the right. The cursor moves even when that round has no label.
  objActive->SetLocalPosition(m_initCursorPos + kRight * (CursorWidth * setCount));
  objActive->SetActive(true);
}

void UIObjectScoreProfile::InactivateRound() { objActive->SetActive(false); }

void UIObjectScoreProfile::UpdateScore(uint8_t setNum, int roundScore, int totalScore) {
  if (setNum >= labelScores.size()) return;
  labelScores[setNum]->SetText(ToText(roundScore));
  labellTotalScore->SetText(ToText(totalScore));
}

void UIObjectScoreProfile::Clear() {
  m_activatedPlayer = nullptr;
  labellTotalScore->SetText("");
  EmptyRoundsFrom(0);
  InactivateRound();
}

void UIObjectScoreProfile::OnCreate() {
  EmptyRoundsFrom(0);
  m_initCursorPos = objActive->LocalPosition();
}

void UIObjectScoreProfile::EmptyRoundsFrom(int first) {
  // Clamped before the conversion to size_t, which would turn -1 into a huge index and empty
  // nothing.
  for (size_t round = std::max(first, 0); round < labelScores.size(); ++round) labelScores[round]->SetText("");
}
