#pragma once

#include "base/Enum.h"

ENUM(ClipEase, Linear, In, Out, InOut, Back, BackIn, Bounce, Elastic, Step);

// How much of the way is done when the share t, from 0 to 1, of its time has passed. Some eases overshoot.
float Eased(ClipEase ease, float t);
