#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// The overlay that holds off input while the game waits for an answer.
class LoadingUI final : public UIPopupPanel {
 public:
  void SetMessage(std::string_view text);

 private:
  Ref<Label> message;

  COMPONENT(LoadingUI, UIPopupPanel, message);
};
