#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// The first form of the season-clear notice, in days, hours, minutes and seconds.
class PanelPopupChallengeClear final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override { Out(); }

  Ref<SceneObject> btnOk;
  Ref<Label> labelRecord;

  COMPONENT(PanelPopupChallengeClear, UIPopupPanel, btnOk, labelRecord);
};
