/*
 * Sets the current device's keep-awake flag to the opposite of the argument.
 */
#include "core/ScreenSleep.h"

#include "engine/input/Device.h"

namespace Utility {

void ScreenSleepTimeOut(bool isSystemSetting) { Device::Current().keepsScreenAwake = !isSystemSetting; }

}  // namespace Utility
