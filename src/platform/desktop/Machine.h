#pragma once

#include <string_view>

struct Device;

// What the operating system knows and does for the game.
namespace Machine {

void Describe(Device& device);

// Whether any interface but the loopback is up.
bool HasNetwork();

// Web and mail addresses only: links can come from a server, and the desktop would run whatever else it is handed.
bool IsSafeLink(std::string_view url);
void OpenLink(std::string_view url);

// The software renderer allocates and frees its work lists every frame, and is twice as slow if the C library hands
// that memory back to the system each time.
void KeepHeapBetweenFrames();

}  // namespace Machine
