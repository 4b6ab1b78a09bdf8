#include "play/rules/RuleShootingRace.h"

#include "core/account/UserManager.h"

PlayRule::PlayerPtr RuleShootingRace::GetTurnPlayer() const { return UserManager::LocalPlayer(); }

Vec3 RuleShootingRace::GetPlayerPos(const PlayerPtr& player) const {
  return UserManager::Instance().IsLocalPlayer(player) ? m_player1Pos : m_player2Pos;
}

PlayRule::PlayStep RuleShootingRace::ProcessShotEnd(const Player& /*player*/, bool isRoundTimeout,
                                                    bool isGameEnd) const {
  return isRoundTimeout || isGameEnd ? PlayStep::ChangeSet : PlayStep::NextShot;
}
