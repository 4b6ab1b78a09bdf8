#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/CommonDefines.h"

// What the score effects of all modes agree on.
namespace ScoreTexts {

inline constexpr int kTen = 10;
inline constexpr std::string_view kInnerTenClip = "CountNumGreat";

constexpr bool IsInnerTen(int score, CommonDefines::ScoreUpdateArgument argument) {
  return score == kTen && argument == CommonDefines::ScoreUpdateArgument::X10;
}

// The clip with the title for that many tens in a row. A single ten has none.
std::optional<std::string_view> ComboClip(int combo);

// "-" for a shot without a distance.
std::string ShootoffDistance(uint16_t packed);

}  // namespace ScoreTexts
