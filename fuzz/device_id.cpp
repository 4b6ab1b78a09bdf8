// The device-id file in the save folder, which a damaged disk or a hand may have changed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/DeviceId.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> id = DeviceId::Read(file);
  if (!id) return 0;
  // An id read is 48 small hexadecimal digits, and reads again as itself once written back.
  if (id->size() != 48 || id->find_first_not_of("0123456789abcdef") != std::string::npos) __builtin_trap();
  if (DeviceId::Read(*id + "\n") != id) __builtin_trap();
  return 0;
}
