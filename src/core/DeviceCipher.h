#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Triple-DES under a key made from the device's id. A failure is logged and gives none.
namespace Utility {

inline constexpr size_t c_KEY_SIZE = 24;
std::string GetKey();
std::optional<std::string> EncryptTextToMemory(std::string_view data, std::string_view iv);
std::optional<std::string> DecryptTextFromMemory(std::string_view data, std::string_view iv);

}  // namespace Utility
