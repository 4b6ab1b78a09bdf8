#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// Holds the archer and a stage's clock until the player resumes or leaves.
class PanelPopupPause final : public UIPopupPanel {
 public:
  // Closes the popup and leaves the match.
  void SetExit();
  void SetAimSensitivity() {}

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void ShowExitWarning();
  void Exit();

  Ref<SceneObject> btnResume;
  Ref<SceneObject> btnExit;
  Ref<SceneObject> btnBingoInfo;
  Ref<Label> labelExitMessage;
  Ref<Label> labelExitBingoMessage;

  COMPONENT(PanelPopupPause, UIPopupPanel, btnResume, btnExit, btnBingoInfo, labelExitMessage, labelExitBingoMessage);
};
