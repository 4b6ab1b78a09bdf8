/*
 * Sends the configured message to its one target, if set.
 */
#include "shell/animation/AnimationEventTransfer.h"

void AnimationEventTransfer::AnimEvent() {
  if (goDest) goDest->SendMessage(strEventFunction);
}
