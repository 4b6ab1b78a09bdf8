/*
 * Holds delayed calls and sequences and runs those that are due, each inside Guard, so that a
 * standard exception from one does not stop the others. Cancelling and finishing only set isOver;
 * entries stay in their vectors until Sweep. Pointers and indexes taken at the start of a run
 * therefore stay good while callbacks add or cancel work, and Sweep must not be called from within
 * a run.
 */
#include "engine/scene/runtime/Scheduler.h"

#include <algorithm>

#include "engine/scene/runtime/FrameClock.h"
#include "engine/scene/runtime/Guard.h"

namespace {

// A delay of a whole number of frames must not take one more because of rounding.
constexpr double kSlack = 1e-5;

// The two clocks can run at different speeds, so Resume and RunSequences both ask here, and a due
// time is compared with the clock it was set on.
double NowFor(const Wait& wait) {
  const FrameClock& clock = FrameClock::Get();
  return wait.kind == Wait::Kind::RealTime ? clock.RealNow() : clock.now;
}

}  // namespace

void Scheduler::AddInvocation(Component& owner, Delegate<void()> call, float delay, std::optional<float> interval) {
  const double due = FrameClock::Get().now + std::max(0.f, delay);
  m_invocations.push_back(std::make_unique<Invocation>(Invocation{owner, std::move(call), due, interval}));
}

void Scheduler::CancelInvocations(const Component& owner, const Delegate<void()>* call) {
  for (const auto& invocation : m_invocations) {
    if (&invocation->owner == &owner && (!call || invocation->call == *call)) invocation->isOver = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, const Delegate<void()>& call) const {
  return std::ranges::any_of(m_invocations, [&](const auto& invocation) {
    return !invocation->isOver && &invocation->owner == &owner && invocation->call == call;
  });
}

void Scheduler::RunInvocations() {
  const double now = FrameClock::Get().now;
  // Collected first, since a call may add invocations and make m_invocations reallocate. The
  // Invocation objects stay where they are on the heap, and those added meanwhile wait for the
  // next run.
  std::vector<Invocation*> ready;
  for (const auto& invocation : m_invocations) {
    if (invocation->due <= now + kSlack) ready.push_back(invocation.get());
  }
  std::ranges::stable_sort(ready, {}, &Invocation::due);
  for (Invocation* invocation : ready) {
    // An earlier call in this same run may have cancelled this one.
    if (invocation->isOver) continue;
    // Settled before the call, so that a cancellation made inside the call is not overwritten.
    invocation->isOver = !invocation->interval;
    // A repeat counts from its due time, so lateness does not add up: due at 1.0 with interval 0.5
    // and run at 1.01, it is next due at 1.5. If that time has passed too, the missed repeats are
    // dropped. The lower bound lies beyond the slack, so an interval of 0 does not run again while
    // the clock stands still.
    invocation->due = std::max(invocation->due + invocation->interval.value_or(0), now + 2 * kSlack);
    Guard(invocation->owner, "an invocation", [&] { invocation->call(); });
  }
}

SequenceHandle Scheduler::StartSequence(Component& owner, std::string_view name, Sequence sequence) {
  const auto running =
      std::make_shared<RunningSequence>(RunningSequence{owner, std::string(name), std::move(sequence)});
  // Listed before its first step, so that StopSequences can already reach it during that step.
  m_sequences.push_back(running);
  Resume(*running);
  return SequenceHandle(running);
}

void Scheduler::StopSequences(const Component& owner, std::optional<std::string_view> name) {
  for (const auto& running : m_sequences) {
    if (&running->owner == &owner && (!name || running->name == *name)) running->isOver = true;
  }
}

void Scheduler::RunSequences() {
  ResumeThoseThat([](const RunningSequence& running) {
    const Wait& wait = running.cursor.wait;
    // Without the frame test, a sequence that began a wait of 0 seconds in this frame could run
    // twice in it.
    return wait.kind != Wait::Kind::EndOfFrame && running.waitingSinceFrame < FrameClock::Get().frame &&
           running.due <= NowFor(wait) + kSlack;
  });
}

void Scheduler::RunEndOfFrame() {
  ResumeThoseThat([](const RunningSequence& running) { return running.cursor.wait.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::ResumeThoseThat(bool (*isReady)(const RunningSequence&)) {
  // Sequences started by a step lie beyond `count` and have had their own first step already.
  // Indexes are used because the vector may grow meanwhile.
  for (size_t i = 0, count = m_sequences.size(); i < count; ++i) {
    RunningSequence& running = *m_sequences[i];
    if (!running.isOver && isReady(running)) Resume(running);
  }
}

void Scheduler::Resume(RunningSequence& running) {
  // Stays false when Step throws, so a sequence that fails is over.
  bool goesOn = false;
  Guard(running.owner, "a sequence", [&] { goesOn = running.sequence.Step(running.cursor); });
  // Combined rather than assigned, because the step may have stopped its own sequence and still
  // want to go on.
  running.isOver |= !goesOn;
  running.due = NowFor(running.cursor.wait) + std::max(0.f, running.cursor.wait.seconds);
  running.waitingSinceFrame = FrameClock::Get().frame;
}

void Scheduler::Sweep() {
  std::erase_if(m_invocations, [](const auto& invocation) { return invocation->isOver; });
  std::erase_if(m_sequences, [](const auto& running) { return running->isOver; });
}
