#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and nothing here depends on the locale.
namespace Text {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces: "a,,b," has four, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// Gives the text before the first separator (all of it when there is none) and leaves the rest in `text`.
std::string_view TakeUntil(std::string_view& text, char separator);

// For bool ("true" or "false" in any case), the integer types, float and double. White space around the value and a
// leading sign are allowed; anything else, or a value out of range, gives none.
template <class T>
std::optional<T> TryParse(std::string_view text);
// Throws FormatError for text that is no number and std::out_of_range for a number that does not fit.
template <class T>
T Parse(std::string_view text);

// By character, not by byte. Bytes that are no UTF-8 read as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
size_t Length(std::string_view text);
std::string Substring(std::string_view text, size_t first, size_t count = std::string_view::npos);

}  // namespace Text
