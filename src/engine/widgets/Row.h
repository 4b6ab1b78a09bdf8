#pragma once

#include "engine/widgets/layout/Stack.h"

// Lays its active children out from left to right.
class Row final : public Stack {
 public:
  Row();

  COMPONENT(Row, Stack);
};
