#pragma once

#include "base/Math.h"

// What the screen's shape takes from the layout. On this platform, nothing.
namespace AppUtility {

constexpr bool IsDeviceiPhoneXIdentifier() { return false; }
inline Vec4 GetEdgeInsets() { return Vec4(0); }

}  // namespace AppUtility
