#pragma once

#include "shell/ui/boxes/PanelPopupMessage.h"

// Asks before the game quits.
class PanelPopupQuit final : public PanelPopupMessage {
  COMPONENT(PanelPopupQuit, PanelPopupMessage);
};
