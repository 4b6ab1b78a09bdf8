/*
 * Turns a length in milliseconds into a pulse of the device. Both presets end in OnVibrate, which
 * does nothing and logs nothing while the option that Init read is off.
 */
#include "shell/sound/VibratorAndroid.h"

#include "core/Debug.h"
#include "core/LocalData.h"
#include "engine/input/Device.h"

namespace {

constexpr int kShortPulseMs = 33;
constexpr int kStrongPulseMs = 200;

}  // namespace

void VibratorAndroid::Init() { isVibration = LocalData::LoadBool(LocalData::DataType::Vibration, true); }

void VibratorAndroid::OnVibrate(int64_t msTime) const {
  if (!isVibration) return;
  Device::Current().vibrate(static_cast<int>(msTime));
  Debug::Log(Format("OnVibrate : {0}", msTime));
}

void VibratorAndroid::OnShortVibrate() const { OnVibrate(kShortPulseMs); }

void VibratorAndroid::StrongVibrate() const { OnVibrate(kStrongPulseMs); }
