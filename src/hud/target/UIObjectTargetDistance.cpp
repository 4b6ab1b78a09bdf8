/*
 * Shows the distance without its fraction, so 18.9 reads 18, and empties and hides it on Clear.
 */
#include "hud/target/UIObjectTargetDistance.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"

void UIObjectTargetDistance::Activate(float distance) {
  objRoot->SetActive(true);
  labelDistance->SetText(ToText(static_cast<int>(distance)));
}

void UIObjectTargetDistance::Clear() {
  labelDistance->SetText("");
  objRoot->SetActive(false);
}
