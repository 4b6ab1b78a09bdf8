#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/Layer.h"

// How values are written in content files. Each answers false for text that it cannot read. A type of your own
// becomes usable as a field by getting an overload beside its declaration.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);       // "x y", or one number for both
bool ParseValue(std::string_view text, Vec3& value);       // "x y z", "x y" (z stays), or one number for all
bool ParseValue(std::string_view text, Vec4& value);       // "x y z w", or one number for all
bool ParseValue(std::string_view text, Quat& value);       // "pitch yaw roll", or the roll alone
bool ParseValue(std::string_view text, Rect& value);       // "x y width height"
bool ParseValue(std::string_view text, Color& value);      // "#FFC23C", "gold", "ink/0.5"
bool ParseValue(std::string_view text, LayerMask& value);  // "Default Water", "All -UI"

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}
