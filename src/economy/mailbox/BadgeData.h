#pragma once

#include "engine/scene/Component.h"

class Label;

// A count on a red badge; hidden at zero, "99+" past ninety-nine.
class BadgeData final : public Component {
 public:
  void SetData(int count) const;

 private:
  Ref<SceneObject> objRoot;
  Ref<Label> labelCount;

  COMPONENT(BadgeData, Component, objRoot, labelCount);
};
