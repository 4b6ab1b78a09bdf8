/*
 * Records each state in the order its making finished, so that a reset can empty the slots and
 * drop the states from the back.
 */
#include "base/PerRun.h"

#include <mutex>
#include <vector>

namespace {

struct Registry {
  struct Entry {
    RunState::Slot* slot;
    std::shared_ptr<void> state;
  };

  ~Registry() { Clear(); }

  // A destructor may join a thread or ask for another state, so it runs outside the lock.
  void Clear() {
    for (;;) {
      // Declared before the lock, so it is destroyed after the lock is released.
      Entry youngest;
      const std::scoped_lock lock(mutex);
      if (entries.empty()) return;
      youngest = std::move(entries.back());
      entries.pop_back();
      *youngest.slot = nullptr;
    }
  }

  // Recursive, because a state's constructor may ask for another state and re-enter Create.
  std::recursive_mutex mutex;
  std::vector<Entry> entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void* RunState::Create(Slot& slot, std::shared_ptr<void> (*make)()) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  // Another thread may have filled the slot before this one got the lock.
  if (!slot) {
    std::shared_ptr<void> state = make();
    slot = state.get();
    registry.entries.push_back({&slot, std::move(state)});
  }
  return slot;
}

void RunState::Reset() { TheRegistry().Clear(); }
