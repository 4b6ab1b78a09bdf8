#pragma once

#include <algorithm>
#include <vector>

#include "base/Delegate.h"

template <class Signature>
class Event;

// Handlers, called in the order in which they were added. One that is added twice is called twice.
template <class... Args>
class Event<void(Args...)> {
 public:
  using Handler = Delegate<void(Args...)>;

  void operator+=(Handler handler) {
    std::erase_if(m_handlers, [](const Handler& held) { return !held; });
    if (handler) m_handlers.push_back(std::move(handler));
  }

  // Takes off the last equal handler, if there is one.
  void operator-=(const Handler& handler) {
    const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
    if (last != m_handlers.rend()) m_handlers.erase(std::next(last).base());
  }

  void Clear() { m_handlers.clear(); }
  bool IsEmpty() const {
    return std::none_of(m_handlers.begin(), m_handlers.end(), [](const Handler& held) { return bool(held); });
  }

  // Calls a snapshot, so a handler may subscribe, unsubscribe or raise the event again.
  void operator()(Args... args) const {
    for (const Handler& handler : std::vector(m_handlers)) handler(args...);
  }

 private:
  std::vector<Handler> m_handlers;
};
