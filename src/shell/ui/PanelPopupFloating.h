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
  // How much lower the notice stands during a match, clear of the players' cards, and of the bingo boards.
  float inPlayDrop = 0;
  float inBingoDrop = 0;
  bool m_isOffline = true;
  float m_lobbyY = 0;

  COMPONENT(PanelPopupFloating, UIPopupPanel, anim, inPlayDrop, inBingoDrop);
};
