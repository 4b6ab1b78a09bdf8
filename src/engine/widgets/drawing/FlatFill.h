#pragma once

#include "base/Math.h"
#include "engine/render/Image.h"

// Where a sprite's picture is one colour, so that what it covers there can be drawn without the picture, which a
// software renderer fills for far less.
struct FlatFill {
  Rect uv;  // in the picture, a little larger than the area found to be flat, which the sampler's reach allows
  Color32 color;
};
