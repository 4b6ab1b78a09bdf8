#pragma once

namespace Utility {

// False keeps the screen on.
void ScreenSleepTimeOut(bool isSystemSetting);

}  // namespace Utility
