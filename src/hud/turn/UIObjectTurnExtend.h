#pragma once

#include "hud/turn/UIObjectTurnPvP.h"

// A turn banner that also announces a shoot-off, and counts up the distance to the target.
class UIObjectTurnExtend final : public UIObjectTurnPvP {
 public:
  using UIObjectTurnPvP::Activate;
  void Activate(int currArrow, int maxArrow, const PlayerPtr& nextPlayer, bool isFirstRoundPlay) override;

 private:
  // The count runs between these two events of the clip.
  void OnDistanceAnimStart();
  void OnDistanceAnimEnd() { ShowDistance(1); }

  Sequence coDistanceDisplay(float duration);
  void ShowDistance(float share);

  OptionalRef<SceneObject> objShootoff;
  OptionalRef<Label> labelDiatance;
  float fDistanceDisplaySpeed = 1.2f;

  COMPONENT(UIObjectTurnExtend, UIObjectTurnPvP, objShootoff, labelDiatance, fDistanceDisplaySpeed);
  MESSAGES(OnDistanceAnimStart, OnDistanceAnimEnd);
};
