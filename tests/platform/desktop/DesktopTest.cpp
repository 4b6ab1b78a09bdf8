/*
 * Checks that the frame pacer yields a fixed number of steps per second, and which links may be
 * opened.
 */
#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Machine.h"

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, GivesSixtyStepsASecondAtAnyFrameRate) {
  for (const auto frame : {4ms, 16ms, 50ms}) {
    FramePacer pacer({});
    int steps = 0;
    for (auto time = 0ms; time <= 10s; time += frame) steps += pacer.TakeDueSteps(FramePacer::Moment(time));
    // 10 seconds * 60 steps, plus one at time zero. Each frame length divides 10 seconds evenly,
    // so the last call falls exactly there.
    EXPECT_EQ(steps, 601);
  }
}

TEST(FramePacer, DropsMostOfAStall) {
  FramePacer pacer({});
  // 30 seconds would be 1800 steps.
  EXPECT_EQ(pacer.TakeDueSteps(FramePacer::Moment(30s)), 5);
  EXPECT_EQ(pacer.TakeDueSteps(FramePacer::Moment(30s + 17ms)), 1);
}

TEST(Machine, OpensOnlyWebAndMailLinks) {
  for (const char* url : {"https://example.org/terms", "mailto:help@example.org"})
    EXPECT_TRUE(Machine::IsSafeLink(url));
  for (const char* url : {"file:///etc/passwd", "/tmp/run.desktop", "--help"}) EXPECT_FALSE(Machine::IsSafeLink(url));
}

}  // namespace
