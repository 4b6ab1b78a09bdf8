#pragma once

#include <optional>
#include <span>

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

  // Asked for only when a frame is drawn.
  virtual std::span<const Batch> Batches() = 0;

  COMPONENT(Overlay, Component);
};
