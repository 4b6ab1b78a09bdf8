/*
 * Reads a gradient from words of text into stops sorted by place, which is the order that the
 * lookup of a colour searches by halves.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "base/Text.h"

std::optional<Gradient> Gradient::Parse(std::string_view text) {
  const std::vector<std::string> words = Text::Words(text);
  if (words.empty()) return std::nullopt;

  Gradient gradient;
  for (std::string_view word : words) {
    // Of three words these are 0, 0.5 and 1; a single word stands at 0, without dividing by zero.
    const float evenly = static_cast<float>(gradient.m_stops.size()) / std::max<float>(words.size() - 1, 1);
    const std::optional<Color> color = Color::Parse(Text::TakeUntil(word, '@'));
    const std::optional<float> place = word.empty() ? evenly : Text::TryParse<float>(word);
    if (!color || !place) return std::nullopt;
    gradient.m_stops.push_back({*place, *color});
  }
  if (!std::ranges::is_sorted(gradient.m_stops, {}, &Stop::place)) return std::nullopt;
  return gradient;
}

Color Gradient::At(float place) const {
  if (m_stops.empty()) return {};
  // The first stop beyond the place, so the divisor below is above zero even where stops coincide:
  // with stops at 0.2 and 1, 0.6 blends halfway.
  const auto next = std::ranges::upper_bound(m_stops, place, {}, &Stop::place);
  if (next == m_stops.begin()) return next->color;
  const Stop& before = *std::prev(next);
  if (next == m_stops.end()) return before.color;
  return Math::Lerp(before.color, next->color, (place - before.place) / (next->place - before.place));
}

bool ParseValue(std::string_view text, Gradient& value) {
  const std::optional<Gradient> parsed = Gradient::Parse(text);
  // Text that does not parse leaves the old value.
  if (parsed) value = *parsed;
  return parsed.has_value();
}
