#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"

class Material;
class Mesh;
class Texture;

// All that the renderer asks of OpenGL. A context must be current for as long as it lives. Meshes and textures are
// uploaded when first drawn and dropped once they are gone.
class GlDevice {
 public:
  struct Pass {
    View view;
    Lighting lighting;
    float time = 0;
    const Texture* target = nullptr;  // null: the frame
    std::optional<Color> clear;       // depth is always cleared
    bool smoothsEdges = false;
    // The pass's first draw covers every pixel with opaque colour, as the sky does, so the clear leaves colour alone:
    // a software renderer would fill the whole picture once more for nothing, four times over when smoothing.
    bool isFilled = false;
    // Of the frame's width and height, for a pass onto the frame that clears: it draws on a smaller canvas, which is
    // stretched over the whole frame before anything else is drawn on it.
    float scale = 1;
  };

  struct Clip {
    Rect area;  // in the world's xy plane
    Vec2 softness;
  };

  struct Call {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 placement{1};
    std::span<const uint32_t> indices;  // empty: all of the mesh
    bool blends = false;                // even if the shader is a solid one
    bool testsDepth = true;
    std::optional<Clip> clip;
  };

  GlDevice();
  ~GlDevice();

  void BeginFrame(glm::ivec2 size);
  void BeginPass(const Pass& pass);
  void Draw(const Call& call);
  // Streaks what the pass has drawn so far.
  void BlurMotion();
  // Copies a picture that a pass drew into, of the same size as this pass's canvas, over all of it, the same to the
  // pixel.
  void Lay(const Texture& picture);
  // Counts a picture as drawn in this frame, though only a picture made of it is, so that it stays on the card as long
  // as a drawn one would. Uploads nothing.
  void Saw(const Texture& texture);
  glm::ivec2 CanvasSize() const;

  // Centres the frame in the window, between bars.
  void Present(glm::ivec2 windowSize, const Color& bars);
  bool HasFrame() const;
  // What the card holds for pictures now, every level counted.
  size_t PictureBytes() const;
  Image ReadFrame();
  // The screen that is shown is going, and the next is about to be built: the large pictures that came with it leave
  // the card now, before the next one's arrive, and so do those that its last frame did not draw, such as a closed
  // popup's. Those that the screen before it showed as well and that are still on the screen stay when the next is
  // likely to show them too (keepsShared), and go as well when it is not.
  void ForgetScreen(bool keepsShared);
  void WaitUntilDrawn();

 private:
  struct State;

  std::unique_ptr<State> m_state;
};
