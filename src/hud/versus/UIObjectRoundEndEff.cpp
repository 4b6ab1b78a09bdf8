/*
 * Shows a round's summary and refreshes both players' lines whenever a round score event arrives
 * while the component is enabled. Show sets the round that the event handler then uses.
 */
#include "hud/versus/UIObjectRoundEndEff.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "hud/common/Replay.h"
#include "hud/versus/UIObjectRoundEndScoreProfile.h"
#include "play/match/EventManager.h"

// The scene position is the cursor's place for round 1, and Show measures from it so that moves do
// not add up.
void UIObjectRoundEndEff::OnCreate() { m_orgActiveTurnPosX = objActiveTurn->LocalPosition().x; }

void UIObjectRoundEndEff::OnEnable() {
  EventManager::SetRoundScoreEvent({this, &UIObjectRoundEndEff::OnRoundScore}, true);
}

void UIObjectRoundEndEff::OnDisable() {
  EventManager::SetRoundScoreEvent({this, &UIObjectRoundEndEff::OnRoundScore}, false);
}

void UIObjectRoundEndEff::OnRoundScore(const RoundInfo& /*info*/, const std::shared_ptr<Player>& /*player*/) {
  if (scores.size() < 2) return;
  scores[0]->SetData(*UserManager::LocalPlayer(), m_currRound);
  scores[1]->SetData(*UserManager::RivalPlayer(), m_currRound);
}

void UIObjectRoundEndEff::Show(int round) {
  labelRound->SetText(ToText(round));
  Replay(Node());
  m_currRound = round;
  Vec3 at = objActiveTurn->LocalPosition();
  // Rounds count from 1: round 3 puts the cursor 2 * 40 = 80 to the right of its start.
  at.x = m_orgActiveTurnPosX + CursorWidth * static_cast<float>(round - 1);
  objActiveTurn->SetLocalPosition(at);
}
