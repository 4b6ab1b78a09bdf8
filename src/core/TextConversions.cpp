/*
 * Converts text to bytes, hexadecimal numbers and XORed UTF-16. Both parsers share ToUInt, which
 * accepts a value only if the whole text was read.
 */
#include "core/TextConversions.h"

#include <charconv>
#include <stdexcept>

#include "base/Format.h"
#include "base/Text.h"

namespace Utility {

std::string ToByteArray(std::string_view text) {
  std::string bytes;
  for (const char32_t character : Text::Decode(text)) {
    if (character > 0xFF) throw std::overflow_error("A character does not fit in one byte");
    bytes += static_cast<char>(character);
  }
  return bytes;
}

std::string ToString(std::string_view bytes) { return Text::Encode(Text::Decode(bytes)); }

std::string ToHexString(uint32_t value) {
  // Eight digits hold any 32-bit value; the length comes from the returned pointer, as no
  // terminator is written.
  char digits[8];
  return {digits, std::to_chars(digits, std::end(digits), value, 16).ptr};
}

std::string DeleteHexPrefix(std::string_view text) { return Text::Replace(text, "0x", ""); }

// Values above 7FFFFFFF wrap to negative, so "FFFFFFFF" gives -1.
int ToInt(std::string_view text) { return static_cast<int>(ToUInt(text)); }

uint32_t ToUInt(std::string_view text) {
  const std::string digits = DeleteHexPrefix(Text::Trim(text));
  const char* end = digits.data() + digits.size();
  uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // The second test rejects trailing characters: "1Fg" parses up to the g and still throws.
  if (error != std::errc() || stop != end)
    throw FormatError(Format("\"{0}\" is no hexadecimal number of 32 bits", text));
  return value;
}

// Applying the same key twice restores the text; only the low 16 bits of the key take part.
std::u16string XOR_EncryptDecrypt(std::u16string text, int key) {
  for (char16_t& character : text) character ^= static_cast<char16_t>(key);
  return text;
}

}  // namespace Utility
