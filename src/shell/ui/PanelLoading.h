#pragma once

#include "engine/scene/Component.h"

// Marks a loading screen. The overlay of the same name is a LoadingUI.
class PanelLoading final : public Component {
  COMPONENT(PanelLoading, Component);
};
