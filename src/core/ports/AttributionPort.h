#pragma once

#include <functional>

// The milestones that the attribution service tracks. AttributionManager answers it.
struct AttributionPort {
  std::function<void()> TutorialStart = [] {};
  std::function<void()> Tutorial_Completed = [] {};
  std::function<void()> Stage_1_Completed = [] {};
  std::function<void()> Stage_5_Completed = [] {};
  std::function<void()> Stage_10_Completed = [] {};
};
