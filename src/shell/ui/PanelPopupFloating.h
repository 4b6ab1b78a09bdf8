#pragma once

#include "shell/ui/UIPopupPanel.h"

// Tells that a connection is lost. Once shown it stays open, with nothing to see while the connection holds.
class PanelPopupFloating final : public UIPopupPanel {
 public:
  void SetData(bool isOnline) { m_isOffline = !isOnline; }
  void Play();

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;

  Ref<Animation> anim;
  bool m_isOffline = true;

  COMPONENT(PanelPopupFloating, UIPopupPanel, anim);
};
