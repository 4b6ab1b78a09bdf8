#pragma once

#include <string>

// What the app is, where it is installed and on which device it runs.
namespace CommonDefines {

inline constexpr char ATTACHED_VERSION_FILENAME[] = "attached";

// The "file://" address of the shipped packs, with its final separator.
std::string GetStreamingAssetResourceFolder();
std::string MarketType();
// Empty when the device has no id.
std::string DeviceID();
constexpr bool isAppleLogin() { return false; }
std::string GetVersionString();

}  // namespace CommonDefines
