#pragma once

#include "engine/scene/Component.h"

class Label;

// Takes the level-up clip's event and shows the player's level at that moment.
class PanelPopupLevelupEvent final : public Component {
 public:
  void LevelUp();

 private:
  OptionalRef<Label> labelLevel;

  COMPONENT(PanelPopupLevelupEvent, Component, labelLevel);
  MESSAGES(LevelUp);
};
