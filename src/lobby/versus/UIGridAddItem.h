#pragma once

#include "engine/scene/Component.h"

// Holds a template item for a layout; it adds nothing.
class UIGridAddItem final : public Component {
 public:
  void addItem() {}

  COMPONENT(UIGridAddItem, Component);
};
