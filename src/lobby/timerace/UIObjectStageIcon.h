/*
 * Declares a badge that only Activate fills; UpdateData and Clear are empty, so the number stays
 * until the next Activate.
 */
#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

// A numbered stage badge.
class UIObjectStageIcon final : public Component {
 public:
  void Activate(int stage_num, SceneObject* /*trans*/);
  void UpdateData() {}
  void Clear() {}

 private:
  OptionalRef<Sprite> sprBG;
  Ref<Label> labelNumber;

  COMPONENT(UIObjectStageIcon, Component, sprBG, labelNumber);
};
