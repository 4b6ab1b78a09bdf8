#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

// Where the stages of the saga map lie, as "Default/SagaInfo" tells it.
namespace SagaLayout {

// The line that leads to a stage, relative to its node.
struct Road {
  Vec2 position;
  float angle = 0;
  Vec2 scale;
  Vec2 size;
  int pivot = 0;
  std::string sprite;
  bool isShown = false;
};

struct Stop {
  std::string name;  // the stage's number
  Vec2 position;
  Road road;
};

// In stage order. A faulty member is logged and ends the list.
std::vector<Stop> Parse(std::string_view json);

}  // namespace SagaLayout
