#pragma once

#include "engine/widgets/layout/Stack.h"

// Lays its active children out from the top down.
class Column final : public Stack {
 public:
  Column();

  COMPONENT(Column, Stack);
};
