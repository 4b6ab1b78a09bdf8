#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/drawing/FlatFill.h"
#include "engine/widgets/drawing/Quads.h"

class Texture;

// What one widget shows, in its own space. The canvas adds the alpha, its own and that of the widgets above it.
struct Painting {
  // Given by the canvas.
  float pixelsPerUnit = 1;  // real pixels of the window
  float scale = 1;          // of the widget's object, relative to the root

  std::shared_ptr<Texture> texture;
  Quads quads;
  bool wantsWholePixels = false;  // its quads lie on the pixel grid if its origin does
  std::optional<FlatFill> flat;   // of `texture`
};
