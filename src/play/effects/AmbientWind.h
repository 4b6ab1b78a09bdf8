#pragma once

#include "base/Math.h"

// The wind as the scenery shows it. Calm outside a match.
Vec3 AmbientWind();
