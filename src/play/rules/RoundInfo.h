#pragma once

#include <cstdint>

// Where the match stands, and where the last hit record said it goes next.
struct RoundInfo {
  uint8_t set_count = 0;  // the current set, from 0
  uint8_t next_set = 0;
  uint8_t team_index = 0;  // whose turn it is
  uint8_t next_team_index = 0;
  uint16_t fire_count = 0;  // the shot key of the last hit record

  void Clear() { *this = {}; }
};
