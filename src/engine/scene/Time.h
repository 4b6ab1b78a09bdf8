#pragma once

#include <cstdint>

// The frame clocks, in seconds since the run began. Dates and the time of day are Clock's.
namespace Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.f / kStepsPerSecond;

// Scaled: slow motion slows it, and scale 0 stops it.
float Now();
float Delta();
float Scale();
void SetScale(float scale);  // from the next frame on

// Counts steps, whatever the scale.
float UnscaledNow();
inline float UnscaledDelta() { return kStep; }
int64_t FrameCount();

// The wall clock: it runs on through stalls and pauses.
float RealNow();

}  // namespace Time
