#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// After a failed connection: try again, or play offline.
class PanelPopupOfflineMode final : public UIPopupPanel {
 public:
  void SetOfflineBtnClick(Delegate<void(SceneObject&)> handler);
  // A few dots that tell which step failed.
  void SetHiddenLabel(std::string_view text);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnConnect;
  Ref<SceneObject> btnOffline;
  Ref<Label> labelHidden;

  COMPONENT(PanelPopupOfflineMode, UIPopupPanel, btnConnect, btnOffline, labelHidden);
};
