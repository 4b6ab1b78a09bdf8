/*
 * Writes the time cut to whole seconds and sets the gauge to the given rate, where there is a
 * gauge.
 */
#include "hud/turn/UIObjectTimer.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIObjectTimer::SetTime(float time, float rate) {
  labelTimer->SetText(ToText(static_cast<int>(time)));
  if (sprTimer) sprTimer->SetFillAmount(rate);
}

void UIObjectTimer::Clear() { labelTimer->SetText(""); }
