#pragma once

#include "core/tables/TableEnums.h"
#include "play/rules/PlayRule.h"

// One archer against a limit of arrows or of time. Gold ends the run at once.
class RuleSingle : public PlayRule {
 public:
  void SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) override;
  Vec3 GetPlayerPos(const PlayerPtr& /*player*/) const override { return m_defaultPos; }
  bool IsChangePlayerPos() const override { return true; }
  PlayStep ProcessShotEnd(const Player& player, bool isRoundTimeout, bool isGameEnd) const override;
  bool IsGameEnd(bool /*existResult*/) const override { return true; }
  bool IsLastItem() const override;
  CommonDefines::ScoreGrade GetResultScoreState() const override;
  bool IsShowResult() const override { return true; }
  float GetPlayEndDelay(CommonDefines::MatchEndType /*endType*/) const override { return 2; }

  // What limits the stage; none without a stage row.
  std::optional<Enum_ConstraintType> GetConstraintType() const;

 protected:
  struct Goals {
    Enum_ConstraintType constraint;
    int bronze;
    int silver;
    int gold;
  };

  virtual std::optional<Goals> FindGoals(int stageIndex) const = 0;

 private:
  std::optional<Goals> m_goals;
  Vec3 m_defaultPos{0};
};
