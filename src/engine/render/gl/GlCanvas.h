#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

// Something to draw on: a colour texture with depth, and a multisampled twin for smooth edges.
class GlCanvas {
 public:
  explicit GlCanvas(glm::ivec2 size);

  glm::ivec2 Size() const { return m_size; }

  // Smoothing can only begin on a cleared canvas, and lasts until the next Resolve. A clear leaves the colour as it
  // is unless asked to clear it too.
  void Bind(bool smooth, const std::optional<Color>& clear, bool clearsColor = true);
  // Before a draw that tests depth, on the bound canvas.
  void UseDepth();
  // Makes the texture hold all that was drawn.
  GLuint Resolve();
  // Lets go of the multisampled twin, for as long as nothing is drawn smoothly.
  void StopSmoothing();

  void CopyTo(GLuint framebuffer, glm::ivec2 corner);
  // Copies a canvas of the same size over this one, the same to the pixel, and goes on drawing on this one.
  void Lay(GlCanvas& picture);
  Image Read();

 private:
  struct Multisampled {
    explicit Multisampled(glm::ivec2 size);

    GlRenderbufferName color;
    GlRenderbufferName depth;
    GlFramebufferName framebuffer;
  };

  glm::ivec2 m_size;
  GlTextureName m_color;
  GlRenderbufferName m_depth;
  GlFramebufferName m_framebuffer;
  std::optional<Multisampled> m_multisampled;
  bool m_isSmoothing = false;
  bool m_hasDepth = false;
  bool m_isDepthStale = false;  // the pass began without a clear
};
