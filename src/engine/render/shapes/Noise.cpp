/*
 * Hashes seeds, indices and positions without stored state, so equal arguments give equal results;
 * Mix is the root of the rest.
 */
#include "engine/render/shapes/Noise.h"

namespace Noise {
namespace {

constexpr float kKeysPerUnit = 4096;

std::uint32_t MixCell(std::uint32_t seed, Vec3 cell) {
  for (int axis = 0; axis < 3; ++axis) seed = Mix(seed, static_cast<std::uint32_t>(std::llround(cell[axis])));
  return seed;
}

}  // namespace

std::uint32_t Mix(std::uint32_t seed, std::uint32_t value) {
  std::uint32_t bits = seed * 0x9E3779B1u + value + 0x7F4A7C15u;
  bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
  bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
  return bits ^ (bits >> 16);
}

// Keeps 24 bits, which a float holds exactly; with all 32, rounding could reach 1.
float Unit(std::uint32_t seed, std::uint32_t index) { return static_cast<float>(Mix(seed, index) >> 8) / (1 << 24); }

float Signed(std::uint32_t seed, std::uint32_t index) { return Unit(seed, index) * 2 - 1; }

// Rounding to 1/4096 of a unit absorbs most arithmetic differences, yet distinct points may still
// share a key.
std::uint32_t KeyOf(Vec3 point) { return MixCell(0, point * kKeysPerUnit); }

// The eight corner weights add up to 1, which keeps the blend within the range of Signed.
float Smooth(std::uint32_t seed, Vec3 point) {
  const Vec3 cell = glm::floor(point);
  const Vec3 blend = glm::smoothstep(Vec3(0), Vec3(1), point - cell);
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
    const Vec3 weight = glm::mix(1.0f - blend, blend, offset);
    sum += weight.x * weight.y * weight.z * Signed(MixCell(seed, cell + offset), 0);
  }
  return sum;
}

}  // namespace Noise
