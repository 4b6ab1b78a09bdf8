#include "engine/animation/ClipEase.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float WindUp(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three hops, each half as long as the one before, all on one parabola.
float Bounce(float t) {
  float time = t * 2.75f;
  float halfHop = 1;
  while (time > halfHop && halfHop > 0.125f) {
    time -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return 1 + time * time - halfHop * halfHop;
}

}  // namespace

float Eased(ClipEase ease, float t) {
  if (t >= 1) return 1;
  switch (ease) {
    case ClipEase::Linear: return t;
    case ClipEase::In: return t * t * t;
    case ClipEase::Out: return 1 - Eased(ClipEase::In, 1 - t);
    case ClipEase::InOut: return (1 - std::cos(t * kPi)) / 2;
    case ClipEase::Back: return 1 - WindUp(1 - t);
    case ClipEase::BackIn: return WindUp(t);
    case ClipEase::Bounce: return Bounce(t);
    case ClipEase::Elastic: return 1 - std::exp2(-8 * t) * std::cos(t * 6.5f * kPi);
    case ClipEase::Step: return 0;
  }
  return t;
}
