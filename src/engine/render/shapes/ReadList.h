#pragma once

#include <string_view>
#include <vector>

#include "base/Text.h"
#include "engine/scene/DataNode.h"

// An attribute that lists at least `least` values: points between commas, anything else between spaces.
// An absent one gives none, unless some are needed.
template <class T>
std::vector<T> ReadList(const DataNode& element, std::string_view attribute, size_t least = 0) {
  const std::string* text = element.Find(attribute);
  if (!text && least > 0) element.FailMissing(attribute);
  if (!text) return {};

  constexpr bool kIsPoint = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;
  std::vector<T> values;
  for (const std::string& item : kIsPoint ? Text::Split(*text, ',') : Text::Words(*text)) {
    if (!ParseValue(Text::Trim(item), values.emplace_back())) element.FailValue(attribute, item);
  }
  if (values.size() < least) element.FailValue(attribute, *text);
  return values;
}
