// The connection-info file that the version server hands out, read for this build of the game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/VersionValues.h"
#include "online/session/ConInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  for (const ConInfo& server : ConInfo::Candidates(file, VersionValues::BuildVersion)) {
    if (server.version.empty()) __builtin_trap();  // a candidate is always for this build's version
  }
  return 0;
}
