/*
 * Forwards the event's text as a message, if a target is set.
 */
#include "shell/animation/AnimEventTransfer.h"

void AnimEventTransfer::OnAnimEvent(const std::string& func_name) {
  if (goDest) goDest->SendMessage(func_name);
}
