#pragma once

#include <string>
#include <vector>

// Looks the screen over as a proof-reader would. It needs no window.
namespace ScreenAudit {

// One line for each text that is cut, off screen or on top of another, each missing sprite, and each term that was
// asked for in vain since the last audit.
std::vector<std::string> Findings();

}  // namespace ScreenAudit
