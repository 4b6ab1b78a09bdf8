#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;
class TextInput;

// The frame of a developer's command panel. Nothing opens it.
class PanelPopupCheat final : public UIPopupPanel {
 public:
  Ref<TextInput> input;
  Ref<Label> labelTitle;
  Ref<Label> labelResult;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnOk;

  COMPONENT(PanelPopupCheat, UIPopupPanel, input, labelTitle, labelResult, btnClose, btnOk);
};
