#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts read as bytes and as hexadecimal numbers.
namespace Utility {

// One byte for each character. Throws std::overflow_error for a character above 255.
std::string ToByteArray(std::string_view text);
// The bytes read as UTF-8.
std::string ToString(std::string_view bytes);
std::string ToHexString(uint32_t value);
std::string DeleteHexPrefix(std::string_view text);
// These read hexadecimal and throw FormatError.
int ToInt(std::string_view text);
uint32_t ToUInt(std::string_view text);
std::u16string XOR_EncryptDecrypt(std::u16string text, int key);

}  // namespace Utility
