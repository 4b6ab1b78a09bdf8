#pragma once

#include <functional>
#include <string>

// One run of the program in a window, from its first frame to its shutdown.
namespace Desktop {

struct Program {
  std::string title;
  std::function<void()> start;  // called once the window and the device are ready
  bool needsNetwork = false;    // if not, the device always counts as reachable
};

// Returns when the window is closed or the game quits. Throws when there is no display.
void Run(const Program& program);

}  // namespace Desktop
