#pragma once

#include "hud/versus/PanelInGamePvP.h"

class UIObjectTurn;

// A versus panel whose players take turns: it adds the two turn marks.
class PanelInGamePvPTurn : public PanelInGamePvP {
 public:
  void Clear() override;

 protected:
  void Init(int maxRound) override;
  void ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) override;
  virtual void ActivateTurnEff(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int argument);
  UIObjectTurn* MarkOf(const PlayerPtr& player) const;
  // A mark never shows more arrows than a turn has.
  static void CheckCorrectArrowCount(int& curr, int max);

  OptionalRef<UIObjectTurn> scriptMine;
  OptionalRef<UIObjectTurn> scriptOther;

  COMPONENT(PanelInGamePvPTurn, PanelInGamePvP, scriptMine, scriptOther);
};
