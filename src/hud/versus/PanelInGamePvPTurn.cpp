/*
 * Adds a turn mark for each side to the general versus panel. Init gives the marks their users,
 * each reset of the team data activates the mark of the player whose turn is next, and Clear
 * resets both. Either mark may be absent, and each step then passes it over.
 */
#include "hud/versus/PanelInGamePvPTurn.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "hud/turn/UIObjectTurn.h"

void PanelInGamePvPTurn::Init(int maxRound) {
  PanelInGamePvP::Init(maxRound);
  UserManager& users = UserManager::Instance();
  if (scriptMine) scriptMine->SetData(*users.LocalUser());
  if (scriptOther) scriptOther->SetData(*users.RivalUser());
}

void PanelInGamePvPTurn::Clear() {
  PanelInGamePvP::Clear();
  if (scriptMine) scriptMine->Clear();
  if (scriptOther) scriptOther->Clear();
}

void PanelInGamePvPTurn::ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) {
  PanelInGamePvP::ResetTeamData(roundInfo, nextPlayer, maxFire);
  ActivateTurnEff(roundInfo, nextPlayer, maxFire);
}

// The result can be null, since both marks are optional, so callers test it. A player who is not
// the local one gets the rival's mark.
UIObjectTurn* PanelInGamePvPTurn::MarkOf(const PlayerPtr& player) const {
  return UserManager::Instance().IsLocalPlayer(player) ? scriptMine.Get() : scriptOther.Get();
}

void PanelInGamePvPTurn::ActivateTurnEff(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int /*argument*/) {
  if (UIObjectTurn* mark = MarkOf(nextPlayer)) mark->Activate(roundInfo, nextPlayer, m_bRoundStarted);
}

// Changes curr in place: 4 of 3 is logged and becomes 3, while 3 of 3 passes untouched.
void PanelInGamePvPTurn::CheckCorrectArrowCount(int& curr, int max) {
  if (curr <= max) return;
  Debug::LogError(Format("Turn Arrow Count Error {0}/{1}", curr, max));
  curr = max;
}
