#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// The frame of a developer's panel that shows the A/B-test groups. Nothing opens it.
class PanelPopupABTest final : public UIPopupPanel {
 public:
  Ref<SceneObject> btnOk;
  Ref<Label> label;

  COMPONENT(PanelPopupABTest, UIPopupPanel, btnOk, label);
};
