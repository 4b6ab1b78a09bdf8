/*
 * Shows the timer only below six seconds: 6.0 hides it, 5.9 reads 5.
 */
#include "hud/turn/UIObjectRaceTimer.h"

void UIObjectRaceTimer::SetTime(float time, float rate) {
  const bool isShown = time < VIEW_TIME;
  Node().SetActive(isShown);
  if (isShown) Super::SetTime(time, rate);
}
