#pragma once

#include <cstdint>

// Selects part of a record's fields. The values are bit sets: Simple and Detail each include Default.
//
// A record takes part by declaring `static constexpr std::array kLayers`, one mark for each entry of its FIELDS.
enum class ePackableLayer : std::uint8_t { None = 0, Default = 1, Simple = 3, Detail = 5, Whole = 7, Last = 8 };
