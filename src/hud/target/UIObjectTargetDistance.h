/*
 * Declares a distance readout whose label is switched on by Activate and off by Clear, through one
 * root object.
 */
#pragma once

#include "engine/scene/Component.h"

class Label;

// How far away the target stands.
class UIObjectTargetDistance final : public Component {
 public:
  void Activate(float distance);
  void Clear();

 private:
  Ref<SceneObject> objRoot;
  Ref<Label> labelDistance;

  COMPONENT(UIObjectTargetDistance, Component, objRoot, labelDistance);
};
