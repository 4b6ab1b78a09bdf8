#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"

// The machine as the game sees it. The platform fills it in and listens to its requests; so can a test.
struct Device {
  static Device& Current();

  std::string name = "Desktop";
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  std::string language = "English";
  std::string country = "US";
  int memoryMegabytes = 4096;
  int graphicsMemoryMegabytes = 1024;
  int processorCount = 4;
  int processorMegahertz = 2000;
  bool isReachable = true;
  std::vector<std::string> installedPackages;

  // Set by the game.
  bool isHighQuality = true;
  bool keepsScreenAwake = false;
  bool isTyping = false;

  Event<void(std::string_view url)> openLink;
  Event<void(int milliseconds)> vibrate;
  // Tells the player what the game cannot show itself, in a box of the system's own, and returns once it is closed.
  Event<void(std::string_view title, std::string_view message)> alert;
};
