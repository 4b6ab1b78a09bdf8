/*
 * Hands the message straight on to the field manager's intro fade-out.
 */
#include "play/cameras/IntroCamera.h"

#include "play/field/FieldManager.h"

void IntroCamera::ShowMainCamera() { FieldManager::Required().ShowIntroFadeOut(); }
