#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// A line about the login, and an OK button.
class PanelPopupMessageLogin final : public UIPopupPanel {
 public:
  void SetLabel(std::string_view label);

 private:
  void OnCreate() override;

  Ref<Label> labelMsg;
  Ref<SceneObject> btnOk;

  COMPONENT(PanelPopupMessageLogin, UIPopupPanel, labelMsg, btnOk);
};
