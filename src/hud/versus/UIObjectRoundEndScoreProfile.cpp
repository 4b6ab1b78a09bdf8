/*
 * Fills one player's summary line with the set scores and the total.
 */
#include "hud/versus/UIObjectRoundEndScoreProfile.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "engine/widgets/Label.h"

void UIObjectRoundEndScoreProfile::OnCreate() {
  labelPlayerName->SetText("");
  for (Label* label : labelScores) label->SetText("");
}

void UIObjectRoundEndScoreProfile::SetData(const Player& player, int set_count) {
  labelPlayerName->SetText(player.NickName());
  // Writes sets 0 to set_count - 1 and the same total each time; with a count of 0 just the name
  // changes.
  for (int set = 0; set < set_count; ++set) {
    UpdateScore(set, player.GetScore(static_cast<uint8_t>(set)), player.GetTotalScore());
  }
}

void UIObjectRoundEndScoreProfile::UpdateScore(int set_num, int round_score, int set_point) {
  // A set without a label is skipped entirely, total included.
  if (set_num < 0 || set_num >= std::ssize(labelScores)) return;
  labelScores[set_num]->SetText(ToText(round_score));
  labelSetPoints->SetText(ToText(set_point));
}

void UIObjectRoundEndScoreProfile::Clear() {
  labelSetPoints->SetText("");
  for (Label* label : labelScores) label->SetText("");
}
