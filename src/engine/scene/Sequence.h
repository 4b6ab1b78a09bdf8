#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// What a sequence is waiting for.
struct Wait {
  enum class Kind { ScaledTime, RealTime, EndOfFrame };

  Kind kind = Kind::ScaledTime;
  float seconds = 0;
};

// Every wait but EndOfFrame lasts at least until the next frame.
inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::ScaledTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Behaviour that is spread over frames: a coroutine, run by Component::StartSequence. It can await a Wait or another
// Sequence. Take parameters by value, and do not make one from a lambda that captures: both would dangle.
class [[nodiscard]] Sequence {
 public:
  // Where a running chain of nested sequences stands.
  struct Cursor {
    std::coroutine_handle<> innermost;
    Wait wait;
  };

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Pause : std::suspend_always {
      void await_suspend(Handle self) const { *self.promise().cursor = {self, wait}; }
      Wait wait;
    };
    struct Enter : std::suspend_always {
      Handle await_suspend(Handle outer) const;
      void await_resume() const;
      Handle inner;
    };
    struct Leave : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().outer; }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Leave final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }
    Pause await_transform(Wait wait) const { return {{}, wait}; }
    Enter await_transform(const Sequence& inner) const { return {{}, inner.m_handle}; }

    Cursor* cursor = nullptr;
    std::coroutine_handle<> outer = std::noop_coroutine();
    std::exception_ptr exception;
  };

  Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Sequence();

  // Runs up to the next wait, which is left in the cursor. False once the sequence has ended.
  bool Step(Cursor& cursor);

 private:
  explicit Sequence(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

struct RunningSequence;

// Names one started sequence. An empty or outlived handle is harmless.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<RunningSequence> running) : m_running(std::move(running)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RunningSequence> m_running;
};
