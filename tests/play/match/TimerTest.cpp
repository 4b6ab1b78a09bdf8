/*
 * Checks the shared Timer's two jobs against engine time: delayed callbacks and slow motion.
 * Callbacks are queued by delay with an integer handed back on firing, and time advances only
 * through Run and Step.
 */
#include "play/match/Timer.h"

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "play/match/EventManager.h"
#include "support/engine/Driver.h"

namespace {

using testing::ElementsAre;
using TimerTest = Driver;

TEST_F(TimerTest, FiresDueCallbacksInOrderAndForgetsClearedOnes) {
  Timer& timer = Timer::Instance();
  std::vector<int> fired;
  const Timer::Callback note = [&](int value) { fired.push_back(value); };
  const Timer::Callback dropped = [&](int) { ADD_FAILURE(); };
  timer.AddTimerEvent(note, 1, 3);
  timer.AddTimerEvent(dropped, 0.2f, 0);
  // Runs at 0.5 s and queues a zero-delay event, yet the 1 due at the same moment still comes
  // first.
  timer.AddTimerEvent([&](int) { timer.AddTimerEvent(note, 0, 2); }, 0.5f);
  timer.AddTimerEvent(note, 0.5f, 1);
  timer.AddTimerEvent(dropped, 0.3f, 1);
  timer.Clear(dropped);

  Run(0.6f);
  EXPECT_THAT(fired, ElementsAre(1, 2));
  EXPECT_TRUE(timer.IsExist(note));
  Run(0.5f);
  EXPECT_THAT(fired, ElementsAre(1, 2, 3));
}

TEST_F(TimerTest, OverlappingSlowMotionsSlowTheClockAndEndAtNormalSpeed) {
  Timer& timer = Timer::Instance();
  std::vector<bool> ends;
  EventManager::SetEndSlowTimeEvent([&](bool isFar) { ends.push_back(isFar); }, true);
  timer.SetStartTime(5);

  timer.OnStartTimeScale(0.1f, 1, true);
  Run(0.5f);
  timer.OnStartTimeScale(0.1f, 1, false);
  Run(0.9f);
  // The clock gains 0.05 s and then 0.09 s, so the first slow motion's end at 1 s must not restore
  // full speed.
  EXPECT_NEAR(timer.GetGameTime(), 5.14f, 0.02f);
  Run(0.2f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(ends, ElementsAre(true, false));

  timer.OnStartTimeScale(0.1f, 1, true);
  timer.ClearAll();
  Step();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
