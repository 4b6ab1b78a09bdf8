/*
 * Computes eased values from a clamped progress, a curve and a shape. Each family supplies a
 * single slow-start curve, and In, Out, InOut and OutIn derive the four shapes from it. The macros
 * at the end stamp out the public functions, so a new family needs a curve, a FAMILY line and its
 * declarations.
 */
#include "shell/animation/Ease.h"

#include <cmath>
#include <numbers>

#include "base/Math.h"

namespace Ease {
namespace {

// A family is one curve that starts slowly, from 0 to 1. Its other members mirror that curve or join two halves.
using Curve = float (*)(float);

float Quad(float p) { return p * p; }
float Sine(float p) { return 1 - std::cos(p * std::numbers::pi_v<float> / 2); }
float Cubic(float p) { return p * p * p; }
float Quart(float p) { return p * p * p * p; }
float Quint(float p) { return p * p * p * p * p; }
float Expo(float p) { return std::exp2(10 * (p - 1)); }
// Needs p within 0 to 1, which the clamp in CalcProgress ensures; beyond 1 the root would be of a
// negative number.
float Circ(float p) { return 1 - std::sqrt(1 - p * p); }

float In(Curve curve, float p) { return curve(p); }
// Runs the curve backwards and upside down: Quad at 0.25 gives 1 - 0.75² = 0.4375.
float Out(Curve curve, float p) { return 1 - curve(1 - p); }
// Each half runs a whole curve at half height: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Curve curve, float p) { return (p < 0.5f ? In(curve, 2 * p) : 1 + Out(curve, 2 * p - 1)) / 2; }
float OutIn(Curve curve, float p) { return (p < 0.5f ? Out(curve, 2 * p) : 1 + In(curve, 2 * p - 1)) / 2; }

}  // namespace

// A delay of 0 would divide by zero, so the progress jumps to 1 once elapsed reaches 0.
float CalcProgress(float elapsed, float delay) { return delay == 0 ? elapsed >= 0 : Math::Clamp01(elapsed / delay); }
float CalcProgressInHalf(float elapsed, float delay) { return 2 * CalcProgress(elapsed, delay); }

float Linear(float variation, float elapsed, float delay, float offset) {
  return offset + variation * CalcProgress(elapsed, delay);
}

float Swing(float variation, float elapsed, float delay, float offset) {
  return QuadOut(variation, elapsed, delay, offset);
}

#define MEMBER(Family, Shape)                                                      \
  float Family##Shape(float variation, float elapsed, float delay, float offset) { \
    return offset + variation * Shape(Family, CalcProgress(elapsed, delay));       \
  }
#define FAMILY(Family) MEMBER(Family, In) MEMBER(Family, Out) MEMBER(Family, InOut) MEMBER(Family, OutIn)

FAMILY(Quad)
FAMILY(Sine)
FAMILY(Cubic)
FAMILY(Quart)
FAMILY(Quint)
FAMILY(Expo)
FAMILY(Circ)

#undef FAMILY
#undef MEMBER

}  // namespace Ease
