/*
 * Reads content text into typed values and reports unreadable text by returning false. Single
 * values come from parsers that return an optional, while vectors, angles and rectangles first
 * become a list of floats, whose count decides whether and how the value is filled. The target is
 * written only once the text has been accepted, so a failed parse leaves it as it was.
 */
#include "engine/scene/ParseValue.h"

#include "base/Text.h"

namespace {

template <class T>
bool Store(const std::optional<T>& parsed, T& value) {
  if (parsed) value = *parsed;
  return parsed.has_value();
}

// Empty when any word is no number.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Text::Words(text)) {
    // The new element is filled in place. One bad word drops the whole list, so "1 x 3" gives no
    // numbers and then fails the count checks of the callers.
    if (!ParseValue(word, numbers.emplace_back())) return {};
  }
  return numbers;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, size_t fewest) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() == 1) {
    value = Vector(numbers[0]);
    return true;
  }
  if (numbers.size() < fewest || std::ssize(numbers) > Vector::length()) return false;
  for (int axis = 0; float number : numbers) value[axis++] = number;
  return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) { return Store(Text::TryParse<bool>(text), value); }
bool ParseValue(std::string_view text, int& value) { return Store(Text::TryParse<int>(text), value); }
bool ParseValue(std::string_view text, int64_t& value) { return Store(Text::TryParse<int64_t>(text), value); }
bool ParseValue(std::string_view text, float& value) { return Store(Text::TryParse<float>(text), value); }
bool ParseValue(std::string_view text, Color& value) { return Store(Color::Parse(text), value); }
bool ParseValue(std::string_view text, Vec2& value) { return ParseVector(text, value, 2); }
bool ParseValue(std::string_view text, Vec3& value) { return ParseVector(text, value, 2); }
bool ParseValue(std::string_view text, Vec4& value) { return ParseVector(text, value, 4); }

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Quat& value) {
  const std::vector<float> angles = Numbers(text);
  if (angles.size() != 1 && angles.size() != 3) return false;
  // A lone "90" becomes Euler(0, 0, 90).
  value = Math::Euler(angles.size() == 1 ? Vec3(0, 0, angles[0]) : Vec3(angles[0], angles[1], angles[2]));
  return true;
}

bool ParseValue(std::string_view text, Rect& value) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 4) return false;
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

bool ParseValue(std::string_view text, LayerMask& value) {
  // Words apply from left to right onto an empty mask: "All -UI" is every bit but 5, while "-UI
  // All" is every bit.
  LayerMask mask{0};
  for (const std::string& word : Text::Words(text)) {
    const bool isLeftOut = word.starts_with('-');
    // The bool serves as an offset of 0 or 1, so "-UI" is looked up as "UI".
    const std::optional<Layer> layer = ParseEnum<Layer>(word.substr(isLeftOut));
    if (word == "All") {
      mask = {};
    } else if (layer && static_cast<unsigned>(*layer) < 32) {
      // The range check above keeps the shift in Only within 32 bits.
      mask = isLeftOut ? mask.Without(*layer) : LayerMask{mask.bits | LayerMask::Only(*layer).bits};
    } else {
      return false;
    }
  }
  value = mask;
  return true;
}
