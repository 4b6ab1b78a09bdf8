/*
 * Reads and sets the one shared FrameClock, narrowing its times to float on the way out.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/runtime/FrameClock.h"

namespace Time {

float Now() { return static_cast<float>(FrameClock::Get().now); }
float Delta() { return FrameClock::Get().delta; }
float Scale() { return FrameClock::Get().scale; }
void SetScale(float scale) { FrameClock::Get().scale = std::max(0.f, scale); }
// Divides as double and narrows last: 90 steps give 1.5.
float UnscaledNow() { return static_cast<float>(static_cast<double>(FrameCount()) / kStepsPerSecond); }
int64_t FrameCount() { return FrameClock::Get().frame; }
float RealNow() { return static_cast<float>(FrameClock::Get().RealNow()); }

}  // namespace Time
