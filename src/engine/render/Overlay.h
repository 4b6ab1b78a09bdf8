#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Renderer;

// Flat drawing that the camera on the same object lays over its picture, in order and without a depth test.
class Overlay : public Component {
 public:
  // One draw call: triangles in world space, or else a renderer that takes its turn among them.
  struct Batch {
    std::shared_ptr<Mesh> mesh;  // uploaded once, so keep the same one while nothing in it changes
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;  // in world units
    Vec2 clipSoftness;
    Ref<Renderer> renderer;
  };

  // What the camera drew of the first batches into a picture of its own, which it lays each frame in their place while
  // they stay the same: the back of a menu, under a label that changes in every frame. Held here, so that it goes with
  // the overlay.
  struct Kept {
    std::shared_ptr<Texture> picture;
    std::vector<Batch> batches;
    Color under;  // what the canvas held before them
  };

  // Asked for only when a frame is drawn.
  virtual std::span<const Batch> Batches() = 0;
  // How many batches, from the first, the last change to the others left as they were. None: nothing is worth a
  // picture of the whole canvas.
  virtual size_t SteadyBatches() const { return 0; }

  Kept kept;

  COMPONENT(Overlay, Component);
};
