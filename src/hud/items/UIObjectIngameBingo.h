#pragma once

#include "hud/items/UIObjectIngame.h"

// The bar of a bingo match, which has no consumable items.
class UIObjectIngameBingo final : public UIObjectIngame {
  OptionalRef<SceneObject> objBingoTutorial;

  COMPONENT(UIObjectIngameBingo, UIObjectIngame, objBingoTutorial);
};
