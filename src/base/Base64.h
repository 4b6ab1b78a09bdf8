#pragma once

#include <string>
#include <string_view>

// Standard Base64, with padding and without line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);
// Skips white space. Throws std::invalid_argument for anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
