/*
 * Handles UTF-8 text mostly by consuming a view from its front: TakeUntil cuts off pieces and
 * TakeCharacter characters, and the splitting and counting functions loop over them. Parsing goes
 * through the two Read overloads, whose error code TryParse turns into none and Parse into an
 * exception. The parsing templates are defined here, so a type can be parsed elsewhere only if
 * PARSE_AS lists it.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/Format.h"

namespace Text {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacement = 0xFFFD;

// The range left out holds the surrogates, which are not characters of their own.
constexpr bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// A byte that starts no valid sequence is taken alone.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte goes at once and the tail only after it proves valid. Each call thus takes at
  // least one byte, which ends the callers' loops; the text must not be empty.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const size_t tailLength = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < tailLength) return kReplacement;
  // Keeps the lead's own bits, 5, 4 or 3 of them for a tail of 1, 2 or 3. The bytes C3 A9 give 3,
  // then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x3F >> tailLength);
  for (const char byte : text.substr(0, tailLength)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallestCode[] = {0, 0x80, 0x800, 0x10000};
  // Refuses codes written longer than needed: C0 80 would give 0, below the 0x80 that two bytes
  // start at.
  if (code < kSmallestCode[tailLength] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(tailLength);
  return code;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& letter : result) {
    // Changes ASCII letters only; the bytes of longer characters lie outside the range.
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return result;
}

std::errc Read(std::string_view text, bool& value) {
  const std::string word = ToLower(Trim(text));
  value = word == "true";
  return value || word == "false" ? std::errc() : std::errc::invalid_argument;
}

template <class T>
std::errc Read(std::string_view text, T& value) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // from_chars takes no minus for unsigned types. It is removed here and judged at the end, so
  // "-0" reads as 0 and "-5" is out of range rather than malformed.
  const bool isNegativeUnsigned = std::is_unsigned_v<T> && text.starts_with('-');
  if (isNegativeUnsigned) text.remove_prefix(1);

  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comes before the range check, so an overlong number followed by letters counts as malformed.
  if (stop != end) return std::errc::invalid_argument;
  if (error != std::errc()) return error;
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!std::isfinite(value)) return std::errc::invalid_argument;
  return isNegativeUnsigned && value != 0 ? std::errc::result_out_of_range : std::errc();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so it leaves the text as it is. Replaced text is not
  // searched again: "aaa" with "aa" made "b" gives "ba".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // The number of pieces is fixed first, because an empty rest does not tell whether a separator
  // came last: "a," must still give a second, empty piece.
  std::vector<std::string> pieces(std::ranges::count(text, separator) + 1);
  for (std::string& piece : pieces) piece = TakeUntil(text, separator);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses, so the separator is left out before the first piece only, even if that
    // piece is empty.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // Skips the separator as well; without one, the minimum keeps the cut within the text and leaves
  // it empty.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  T value{};
  return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  const std::errc error = Read(text, value);
  if (error == std::errc()) return value;
  if (error == std::errc::result_out_of_range) throw std::out_of_range(Format("\"{0}\" is out of range", text));
  const char* const kind = std::is_same_v<T, bool> ? "true or false"
                           : std::is_integral_v<T> ? "a whole number"
                                                   : "a number";
  throw FormatError(Format("\"{0}\" is not {1}", text, kind));
}

#define PARSE_AS(T)                                     \
  template std::optional<T> TryParse(std::string_view); \
  template T Parse(std::string_view)
PARSE_AS(bool);
PARSE_AS(int8_t);
PARSE_AS(uint8_t);
PARSE_AS(int16_t);
PARSE_AS(uint16_t);
PARSE_AS(int);
PARSE_AS(unsigned);
PARSE_AS(long);
PARSE_AS(unsigned long);
PARSE_AS(long long);
PARSE_AS(unsigned long long);
PARSE_AS(float);
PARSE_AS(double);
#undef PARSE_AS

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    const char32_t code = IsCharacter(character) ? character : kReplacement;
    int tailLength = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte takes the top bits and each later byte the next six. U+20AC has a tail of 2
    // and becomes E2 82 AC.
    text += static_cast<char>(kLeadBits[tailLength] | code >> 6 * tailLength);
    while (tailLength-- > 0) text += static_cast<char>(0x80 | (code >> 6 * tailLength & 0x3F));
  }
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (; !text.empty(); ++length) TakeCharacter(text);
  return length;
}

std::string Substring(std::string_view text, size_t first, size_t count) {
  for (; first > 0 && !text.empty(); --first) TakeCharacter(text);
  // `text` stays at the first character while `rest` moves past the last, so their sizes differ by
  // the bytes wanted. These are copied as they are, broken ones included.
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace Text
