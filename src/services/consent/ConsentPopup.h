#pragma once

#include "shell/ui/UINetPopupPanel.h"

class Label;

// What the popups that ask about privacy share. The server keeps the choice, and its answer moves the game on.
class ConsentPopup : public UINetPopupPanel {
 protected:
  // A click plays the button sound and then runs `action`.
  void Bind(SceneObject& button, Delegate<void()> action);
  // A tap on `area`, which covers the label, opens the link under the finger.
  void BindLinks(SceneObject& area, Label& label);
  // For the back key: does nothing while the button is hidden.
  static void Press(SceneObject& button);
  void SendAndClose(int16_t consent);

  COMPONENT(ConsentPopup, UINetPopupPanel);
};
