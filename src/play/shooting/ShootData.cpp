/*
 * Builds the shared record of a shot and tells whether its last hit ended the flight.
 */
#include "play/shooting/ShootData.h"

#include <cmath>

std::shared_ptr<ShootData> ShootData::GetData(Vec3 fire_pos, Vec3 fire_direct_dest_pos, Vec3 fire_dest_pos,
                                              float end_time, std::uint8_t hit_mat) {
  return std::make_shared<ShootData>(
      ShootData{end_time, fire_pos, fire_direct_dest_pos, fire_dest_pos, hit_mat, 0, {}});
}

const ShootResult* ShootData::StoppingResult() const {
  constexpr float kSameTime = 0.01f;
  // Only the last hit can be the one. With a lifetime of 1.2, a hit at 1.195 ends the flight,
  // while one at 1.15 was passed through.
  if (listResults.empty() || std::abs(lifeTime - listResults.back().hitTime) >= kSameTime) return nullptr;
  return &listResults.back();
}
