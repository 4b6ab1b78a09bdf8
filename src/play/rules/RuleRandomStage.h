#pragma once

#include "play/rules/RuleVersus.h"

// One run of arrows each on a field that the server draws; points add up.
class RuleRandomStage final : public RuleVersus {
 public:
  void SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) override;
  CommonDefines::FireType GetCurrFireType(const Player& player) const override;
  uint8_t CalcNextSetIndex(bool isTimeout) const override { return GetRoundData().set_count + (isTimeout ? 1 : 0); }
  bool IsRivalShotStop(const PlayerPtr& player) const override;
  float GetPlayEndDelay(CommonDefines::MatchEndType /*endType*/) const override { return 5.5f; }

 private:
  CommonDefines::PlayRules m_activated_ruletype = CommonDefines::PlayRules::None;
};
