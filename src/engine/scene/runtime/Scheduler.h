#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct RunningSequence {
  Component& owner;
  std::string name;
  Sequence sequence;
  Sequence::Cursor cursor = {};
  double due = 0;  // on the clock that the cursor's wait names
  int64_t waitingSinceFrame = 0;
  bool isOver = false;
};

// Everything that components have put off: invocations and sequences. What ends is only marked, and dropped by Sweep,
// so that either may cancel anything, itself included, while it runs.
class Scheduler {
 public:
  void AddInvocation(Component& owner, Delegate<void()> call, float delay, std::optional<float> interval);
  // With no call given: all of the owner's.
  void CancelInvocations(const Component& owner, const Delegate<void()>* call = nullptr);
  bool IsInvoking(const Component& owner, const Delegate<void()>& call) const;
  void RunInvocations();

  SequenceHandle StartSequence(Component& owner, std::string_view name, Sequence sequence);
  // With no name given: all of the owner's.
  void StopSequences(const Component& owner, std::optional<std::string_view> name = std::nullopt);
  void RunSequences();
  void RunEndOfFrame();

  void Sweep();

 private:
  struct Invocation {
    Component& owner;
    Delegate<void()> call;
    double due;
    std::optional<float> interval;
    bool isOver = false;
  };

  static void Resume(RunningSequence& running);
  void ResumeThoseThat(bool (*isReady)(const RunningSequence&));

  std::vector<std::unique_ptr<Invocation>> m_invocations;
  std::vector<std::shared_ptr<RunningSequence>> m_sequences;
};
