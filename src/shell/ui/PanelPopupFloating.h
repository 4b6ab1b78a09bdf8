#pragma once

#include "shell/ui/UIPopupPanel.h"

// Tells that a connection is lost. Once shown it stays open, with nothing to see while the connection holds.
class PanelPopupFloating final : public UIPopupPanel {
 public:
  void SetData(bool isOnline) { m_isOffline = !isOnline; }
  void Play();
  // Shown, and not waiting out a held connection.
  bool IsShowing() const;
  // During a match a notice that stands alone takes the place of the other one, which is clear of the target.
  void SetAlone(bool alone);

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void Place();

  Ref<Animation> anim;
  // How much lower the notice stands during a match, clear of the players' cards, and of the bingo boards.
  float inPlayDrop = 0;
  float inBingoDrop = 0;
  // How much higher it stands during a match while the other notice is hidden.
  float inPlayRiseAlone = 0;
  float inBingoRiseAlone = 0;
  // Where it stands during a match beside the other notice, if not under the top: this far above the screen's bottom,
  // so that the two together keep the target clear.
  float inPlayFromBottomBeside = 0;
  // Its size there, so that it stays well clear of the item buttons on the left and the emoticons on the right.
  float inPlayScaleBeside = 1;
  bool m_isOffline = true;
  bool m_isAlone = false;
  float m_lobbyY = 0;

  COMPONENT(PanelPopupFloating, UIPopupPanel, anim, inPlayDrop, inBingoDrop, inPlayRiseAlone, inBingoRiseAlone,
            inPlayFromBottomBeside, inPlayScaleBeside);
};
