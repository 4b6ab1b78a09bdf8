/*
 * Hides both sides' marks on clearing and lights one by round, ignoring round 0 and rounds past
 * either objWins or the chosen list.
 */
#include "hud/versus/UIObjectMatchScoreBoard.h"

void UIObjectMatchScoreBoard::Clear() {
  UIObjectScoreBoard::Clear();
  for (SceneObject* mark : objWins) mark->SetActive(false);
  for (SceneObject* mark : objRivalWins) mark->SetActive(false);
}

void UIObjectMatchScoreBoard::ShowWinMark(int round, bool is_win) {
  if (round < 1 || round > std::ssize(objWins)) return;
  const auto& marks = is_win ? objWins : objRivalWins;
  if (round <= std::ssize(marks)) marks[round - 1]->SetActive(true);
}
