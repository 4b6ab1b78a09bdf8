/*
 * Converts between bytes and Base64 text through a small bit buffer: each direction shifts new
 * bits in at the low end and takes finished groups off the top. Old bits stay above the count and
 * are masked or cast away.
 */
#include "base/Base64.h"

#include <cstdint>
#include <stdexcept>

#include "base/Text.h"

namespace Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
  }
  // Pads the leftover bits with zeros: "M" is 77, giving 19 (T), then 01 widened to 16 (Q), hence
  // "TQ==".
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Decode(std::string_view text) {
  std::string letters = Text::Join(Text::Words(text), "");
  if (letters.size() % 4 != 0) throw std::invalid_argument("The Base64 text is cut short");
  // At most two signs are padding; a third fails the alphabet lookup.
  for (int padding = 0; padding < 2 && letters.ends_with('='); ++padding) letters.pop_back();

  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char letter : letters) {
    const size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) throw std::invalid_argument("The text is not Base64");
    bits = bits << 6 | static_cast<uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

}  // namespace Base64
