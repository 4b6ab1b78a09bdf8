/*
 * Lets the local player shoot without waiting for a turn and places the two sides on separate
 * stands.
 */
#include "play/rules/RuleShootingRace.h"

#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"

void RuleShootingRace::SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) {
  PlayRule::SetGameEnv(data, field, std::move(players));
  // The order matters: GetPlayerPos gives index 0 to the local player and index 1 to anyone else.
  m_listPositions.push_back(LoadPosition(field.PlayerPos1));
  m_listPositions.push_back(LoadPosition(field.PlayerPos2));
}

PlayRule::PlayerPtr RuleShootingRace::GetTurnPlayer() const { return UserManager::LocalPlayer(); }

Vec3 RuleShootingRace::GetPlayerPos(const PlayerPtr& player) const {
  const size_t stand = UserManager::Instance().IsLocalPlayer(player) ? 0 : 1;
  return stand < m_listPositions.size() ? m_listPositions[stand] : Vec3(0);
}

PlayRule::PlayStep RuleShootingRace::ProcessShotEnd(const Player& /*player*/, bool isRoundTimeout,
                                                    bool isGameEnd) const {
  // No result here changes the team, because the turn always stays with the local player.
  return isRoundTimeout || isGameEnd ? PlayStep::ChangeSet : PlayStep::NextShot;
}
