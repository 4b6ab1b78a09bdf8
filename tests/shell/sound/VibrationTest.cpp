/*
 * Records the pulses that reach the device while two feedback classes are called, first with
 * vibration allowed and then with the option off.
 */
#include <gmock/gmock.h>

#include "core/LocalData.h"
#include "engine/input/Device.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/VibratorAndroid.h"
#include "support/engine/Driver.h"

using VibrationTest = Driver;

TEST_F(VibrationTest, OnlyTheVibratorPulsesAndOnlyWhileAllowed) {
  std::vector<int> pulses;
  Device::Current().vibrate += [&](int milliseconds) { pulses.push_back(milliseconds); };

  HapticManager::Instance().Init();
  HapticManager::Instance().Play(HapticManager::Type::Impact_heavy);
  VibratorAndroid::Instance().OnShortVibrate();
  VibratorAndroid::Instance().StrongVibrate();
  LocalData::SaveBool(LocalData::DataType::Vibration, false);
  VibratorAndroid::Instance().Init();
  VibratorAndroid::Instance().StrongVibrate();

  // The short pulse lasts 33 ms and the strong one 200 ms. The haptic call before them adds no
  // entry, and neither does the strong one after the option is saved as off.
  EXPECT_THAT(pulses, testing::ElementsAre(33, 200));
}
