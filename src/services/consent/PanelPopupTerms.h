#pragma once

#include "shell/ui/UINetPopupPanel.h"

// Asks a new player to accept the terms of service and the privacy policy.
class PanelPopupTerms final : public UINetPopupPanel {
 public:
  // The handler closes the popup.
  void SetOKCallback(Delegate<void(SceneObject& sender)> handler);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnClickCheck(SceneObject& button);
  void OnClickPage(SceneObject& button);
  void Refresh();

  Ref<SceneObject> _tosCheckButton;
  Ref<SceneObject> _tosCheck;
  Ref<SceneObject> _tosGoWebButton;
  Ref<SceneObject> _ppCheckButton;
  Ref<SceneObject> _ppCheck;
  Ref<SceneObject> _ppGoWebButton;
  Ref<SceneObject> _enableOKButton;
  Ref<SceneObject> _disableOKButton;
  bool _isTosCheck = false;
  bool _isPPCheck = false;

  COMPONENT(PanelPopupTerms, UINetPopupPanel, _tosCheckButton, _tosCheck, _tosGoWebButton, _ppCheckButton, _ppCheck,
            _ppGoWebButton, _enableOKButton, _disableOKButton);
};
