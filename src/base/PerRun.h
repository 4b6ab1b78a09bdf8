#pragma once

#include <atomic>
#include <memory>

// State that exists once for each run of the program. It stands in for mutable statics, so that a test can end one
// run and start the next inside a single process.
class RunState {
 public:
  using Slot = std::atomic<void*>;

  static void* Create(Slot& slot, std::shared_ptr<void> (*make)());

  // Ends the run: destroys every state, the youngest first. Other threads must have stopped using them.
  static void Reset();

  template <class T>
  static inline Slot slot{nullptr};
};

// This run's T, or null when nothing has asked for it yet.
template <class T>
T* FindPerRun() {
  return static_cast<T*>(RunState::slot<T>.load());
}

// This run's T, made on first use, from any thread.
template <class T>
T& PerRun() {
  if (T* state = FindPerRun<T>()) return *state;
  const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  return *static_cast<T*>(RunState::Create(RunState::slot<T>, make));
}
