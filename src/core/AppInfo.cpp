/*
 * Answers what the app is and where it runs, from the platform macros, the version header, the
 * content folder and the device id.
 */
#include "core/AppInfo.h"

#include "Version.h"
#include "base/DeviceId.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "core/Debug.h"

namespace CommonDefines {

std::string GetStreamingAssetResourceFolder() { return "file://" + (Paths::Content() / "streaming/aos/").string(); }

std::string MarketType() {
#if defined(__ANDROID__)
  return "Google";
#elif defined(__APPLE__)
  return "Apple";
#else
  return "Linux";
#endif
}

// A standard exception ends here as a warning and an empty string, so callers test for empty
// instead of catching.
std::string DeviceID() {
  try {
    return DeviceId::Secure();
  } catch (const std::exception&) {
    Debug::LogWarning("device_id_get_fail");
    return {};
  }
}

std::string GetVersionString() { return Format("v1.{0}.{1}", 2, kProgramVersion); }

}  // namespace CommonDefines
