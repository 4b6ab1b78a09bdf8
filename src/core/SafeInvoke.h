#pragma once

#include <utility>

namespace Utility {

// Calls the callback if it is set. A Delegate needs no such care: calling an empty one does nothing.
template <class Callback, class... Args>
void SafeInvoke(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Utility
