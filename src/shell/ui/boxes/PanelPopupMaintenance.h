#pragma once

#include "base/DateTime.h"
#include "shell/ui/UIPopupPanel.h"

class Label;

// Says until when the servers are down, and restarts the game once they are back.
class PanelPopupMaintenance final : public UIPopupPanel {
 public:
  // The callback hears true when the player goes offline, and false at once when the time has already passed.
  void Show(DateTime utctime, Delegate<void(bool isOffline)> callback);

 private:
  void OnIn(bool isFirstCall) override;
  void OnOut() override;

  void OnClickOffline(SceneObject& button);
  void IvkUpdateTime();

  Ref<SceneObject> btnOffline;
  Ref<Label> labelRemainTime;
  DateTime m_endTime;
  Delegate<void(bool)> m_callback;

  COMPONENT(PanelPopupMaintenance, UIPopupPanel, btnOffline, labelRemainTime);
};
