/*
 * Plays a run without set ends and remembers which random match was started, because the rival's
 * shots are treated differently in the two.
 */
#include "play/rules/RuleRandomStage.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "play/match/IngameData.h"

using CommonDefines::FireType;

void RuleRandomStage::SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) {
  RuleVersus::SetGameEnv(data, field, std::move(players));
  m_activated_ruletype = data.rule_type;
}

// The round limit serves as the number of arrows: with 5, a fire count of 5 is GameEnd.
FireType RuleRandomStage::GetCurrFireType(const Player& player) const {
  return player.GetFireCount() == m_nMaxRoundCount ? FireType::GameEnd : FireType::Normal;
}

bool RuleRandomStage::IsRivalShotStop(const PlayerPtr& player) const {
  return m_activated_ruletype == CommonDefines::PlayRules::RandomMatch_Classic &&
         !UserManager::Instance().IsLocalPlayer(player);
}
