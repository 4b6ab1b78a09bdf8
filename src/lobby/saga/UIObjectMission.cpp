/*
 * Sets a mission line's text and hides its done mark, so a call to SetClear(true) must come after
 * Activate.
 */
#include "lobby/saga/UIObjectMission.h"

#include "engine/widgets/Label.h"

void UIObjectMission::Activate(std::string_view text) {
  labelText->SetText(text);
  SetClear(false);
}
