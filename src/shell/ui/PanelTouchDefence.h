#pragma once

#include "shell/ui/UIPopupPanel.h"

// A cover against touches, with no behaviour of its own.
class PanelTouchDefence final : public UIPopupPanel {
 public:
  Ref<SceneObject> objNetworkLoading;

  COMPONENT(PanelTouchDefence, UIPopupPanel, objNetworkLoading);
};
