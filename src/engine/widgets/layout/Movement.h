#pragma once

#include "base/Enum.h"

// The axis along which something scrolls. The value indexes a vector.
ENUM(Movement, Horizontal, Vertical);
