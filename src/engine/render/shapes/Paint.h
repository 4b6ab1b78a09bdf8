#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "engine/render/Gradient.h"
#include "engine/render/MeshData.h"

struct Surface;

// Colours and shades a surface. Groups hand their paint down to the shapes inside them.
struct Paint {
  NESTED_ENUM(Axis, x, y, z, radius, u, v);

  MeshData Apply(const Surface& surface) const;

  Gradient color;              // spread over the shape
  Axis along = Axis::y;        // in this direction
  std::vector<Color> bands;    // multiply it, one after another, by the face's band
  std::vector<Color> sectors;  // and by its sector
  float vary = 0;              // each face is lighter or darker by up to this share
  float mottle = 0;            // soft patches of light and dark
  float mottleSize = 10;
  float smooth = 0;            // edges flatter than this many degrees are rounded by the shading
  std::optional<Vec3> normal;  // lights every face as if it faced this way
  float glow = 0;
  float gloss = 0;
  float sway = 0;  // at the top; the foot stands still
  float haze = 1;
  uint32_t seed = 0;
};
