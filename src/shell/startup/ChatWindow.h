#pragma once

#include "engine/scene/Component.h"

// Logs what a text input below it submits: submit="OnSubmit".
class ChatWindow final : public Component {
 private:
  void OnSubmit();

  COMPONENT(ChatWindow, Component);
  MESSAGES(OnSubmit);
};
