#include "base/Hex.h"

#include <stdexcept>

#include "base/Text.h"

namespace Hex {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string Decode(std::string_view text) {
  const std::string digits = Text::ToLower(text);
  if (digits.size() % 2 != 0 || digits.find_first_not_of(kDigits) != std::string::npos) {
    throw std::invalid_argument("The text is not pairs of hexadecimal digits");
  }
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(kDigits.find(digits[i]) * 16 + kDigits.find(digits[i + 1]));
  }
  return bytes;
}

}  // namespace Hex
