/*
 * Samples the wind again after each random pause of 0.1 to 0.3 seconds. A wind x of 1 pushes with
 * 10 and gusts with 20.
 */
#include "play/effects/WindFlag.h"

#include "base/Random.h"
#include "engine/render/Cloth.h"
#include "play/effects/AmbientWind.h"

Sequence WindFlag::Flutter() {
  constexpr float kPush = 10;
  constexpr float kGust = 2;
  for (;;) {
    cloth->externalAcceleration = AmbientWind() * kPush;
    cloth->randomAcceleration = kForward * cloth->externalAcceleration.x * kGust;
    co_await Seconds(Random::Range(0.1f, 0.3f));
  }
}
