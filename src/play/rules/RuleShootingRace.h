#pragma once

#include "play/rules/RuleVersus.h"

// The rush: both archers shoot at once until the time is up. Each device puts its own player on the first stand.
class RuleShootingRace final : public RuleVersus {
 public:
  void SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) override;
  PlayerPtr GetTurnPlayer() const override;
  Players GetPlayablePlayer() const override { return m_listPlayers; }
  Vec3 GetPlayerPos(const PlayerPtr& player) const override;
  bool IsChangePlayerPos() const override { return true; }
  PlayStep ProcessShotEnd(const Player& player, bool isRoundTimeout, bool isGameEnd) const override;
  uint8_t CalcNextSetIndex(bool isTimeout) const override { return GetRoundData().set_count + (isTimeout ? 1 : 0); }
  bool IsUpdateRoundScore(const std::optional<Pack_MatchEnd>& /*endData*/) const override { return true; }
  bool IsGameEnd(bool existResult) const override { return PlayRule::IsGameEnd(existResult); }
  float GetChangePlayerDelay() const override { return 2; }
  float GetPlayEndDelay(CommonDefines::MatchEndType /*endType*/) const override { return 5.5f; }

 private:
  std::vector<Vec3> m_listPositions;  // the field's stands: the local player's first
};
