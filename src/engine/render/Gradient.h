#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"

// Colours that blend into each other from 0 to 1. White when it has none.
class Gradient {
 public:
  Gradient() = default;
  Gradient(const Color& color) : m_stops{{0, color}} {}

  // Colours between spaces, spread evenly unless they say where they stand: "coral gold@0.2 paper/0".
  static std::optional<Gradient> Parse(std::string_view text);

  Color At(float place) const;

  bool operator==(const Gradient&) const = default;

 private:
  struct Stop {
    float place;
    Color color;

    bool operator==(const Stop&) const = default;
  };

  std::vector<Stop> m_stops;
};

bool ParseValue(std::string_view text, Gradient& value);
