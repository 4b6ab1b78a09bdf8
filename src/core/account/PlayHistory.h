#pragma once

#include <array>
#include <cstdint>

#include "base/Fields.h"
#include "core/messages/PackableLayer.h"
#include "core/tables/TableEnums.h"

// A user's tally in one kind of versus match.
struct PlayHistory {
  std::int64_t ID = 0;
  std::uint8_t _type = 0;  // travels as one byte
  int FirstCount = 0;      // played
  int SecondCount = 0;     // won

  Enum_PlayHistoryType Type() const { return static_cast<Enum_PlayHistoryType>(_type); }

  FIELDS(ID, _type, FirstCount, SecondCount);
  static constexpr std::array kLayers{ePackableLayer::Default, ePackableLayer::Simple, ePackableLayer::Simple,
                                      ePackableLayer::Simple};
};
