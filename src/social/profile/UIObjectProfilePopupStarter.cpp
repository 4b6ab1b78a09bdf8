/*
 * Routes taps on the profile button to a handler with an empty body.
 */
#include "social/profile/UIObjectProfilePopupStarter.h"

#include "engine/widgets/TouchArea.h"

void UIObjectProfilePopupStarter::OnCreate() {
  TouchArea::Of(*btnProfile).onClick = {this, &UIObjectProfilePopupStarter::OnClickBtn};
}
