#pragma once

namespace VersionValues {
// major.minor.build, as the servers know this build.
inline constexpr char BuildVersion[] = "1.3.246";
}  // namespace VersionValues
