#pragma once

#include "engine/scene/Component.h"

// Marks a fast object. Arrows replay a computed flight, so nothing acts on the mark.
class DontGoThroughThings final : public Component {
  COMPONENT(DontGoThroughThings, Component);
};
