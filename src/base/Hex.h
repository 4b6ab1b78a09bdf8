#pragma once

#include <string>
#include <string_view>

// Bytes as pairs of hexadecimal digits.
namespace Hex {

std::string Encode(std::string_view bytes);  // lower case
std::string Decode(std::string_view text);   // throws std::invalid_argument

}  // namespace Hex
