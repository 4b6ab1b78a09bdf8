#pragma once

#include "base/Enum.h"

// The effects of a shot. Max stands for one that a table names.
ENUM(EffectType, Fire, Line, Trail, ArrowHit, Max);
