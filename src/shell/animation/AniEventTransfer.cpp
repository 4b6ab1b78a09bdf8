/*
 * Sends one configured message to each listed object, skipping empty references.
 */
#include "shell/animation/AniEventTransfer.h"

void AniEventTransfer::AnimEvent() {
  for (const Ref<SceneObject>& destination : goDest) {
    if (destination) destination->SendMessage(strEventFunction);
  }
}
