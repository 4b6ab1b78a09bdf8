/*
 * Keeps a colour texture that can be drawn on directly or through a multisampled twin, whose
 * contents reach the texture only in Resolve. Bind chooses between the two, and m_isSmoothing
 * tells that the twin holds the newest drawing. Whatever reads or copies the texture therefore
 * resolves first, which also changes the bound framebuffer.
 */
#include "engine/render/gl/GlCanvas.h"

#include <algorithm>

namespace {

constexpr int kSamples = 4;

// Works on the framebuffer bound at the time; 0 samples give plain storage.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, glm::ivec2 size, GLuint to, glm::ivec2 corner) {
  // A blit is cut off by the scissor of the framebuffer it draws to.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

GlCanvas::Multisampled::Multisampled(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
  Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
}

GlCanvas::GlCanvas(glm::ivec2 size) : m_size(size) {
  glBindTexture(GL_TEXTURE_2D, m_color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  // New storage has undefined contents until it is cleared.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlCanvas::Bind(bool smooth, const std::optional<Color>& clear, bool clearsColor) {
  // Set before the Resolve below, so a clearing pass without smoothing drops an unresolved frame
  // instead of copying it. Without a clear, a smooth pass goes on wherever the last drawing went.
  if (clear) m_isSmoothing = smooth;
  if (!smooth) Resolve();
  if (m_isSmoothing && !m_multisampled) m_multisampled.emplace(m_size);

  glBindFramebuffer(GL_FRAMEBUFFER, m_isSmoothing ? m_multisampled->framebuffer : m_framebuffer);
  glViewport(0, 0, m_size.x, m_size.y);
  // glClear obeys both the scissor and the depth mask, which an earlier draw may have left on or
  // off.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Without a clear, depth is cleared only once something tests it: the interface over the world tests none, and a
  // software renderer clears it pixel by pixel.
  m_isDepthStale = !clear;
  if (!clear) return;
  // Colour is premultiplied to suit the device's blending: (1, 0.5, 0) at alpha 0.5 clears to
  // (0.5, 0.25, 0, 0.5).
  glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
  glClear(clearsColor ? GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

// The texture gets a depth buffer of its own only when something that tests depth is drawn on it directly: a
// smoothed frame is only resolved into it, and the interface drawn over that tests none.
void GlCanvas::UseDepth() {
  // While smoothing, the exchange is skipped, so m_hasDepth still speaks for the texture's own
  // buffer alone.
  const bool isNew = !m_isSmoothing && !std::exchange(m_hasDepth, true);
  if (isNew) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, m_size, 0);
  }
  // A new buffer is cleared even after a clearing Bind, which had no depth to clear yet. Later
  // draws of the pass return here and keep their depth.
  if (!std::exchange(m_isDepthStale, false) && !isNew) return;
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

GLuint GlCanvas::Resolve() {
  // The flag falls with the first call, so a repeated Resolve copies nothing and cannot overwrite
  // what was since drawn on the texture.
  if (std::exchange(m_isSmoothing, false)) Blit(m_multisampled->framebuffer, m_size, m_framebuffer, {0, 0});
  return m_color;
}

void GlCanvas::StopSmoothing() {
  Resolve();
  m_multisampled.reset();
}

void GlCanvas::CopyTo(GLuint framebuffer, glm::ivec2 corner) {
  Resolve();
  Blit(m_framebuffer, m_size, framebuffer, corner);
}

void GlCanvas::Lay(GlCanvas& picture) {
  // Ends smoothing first; a later resolve would otherwise cover the picture laid here.
  Resolve();
  picture.CopyTo(m_framebuffer, {0, 0});
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

Image GlCanvas::Read() {
  Resolve();
  Image image(m_size.x, m_size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL gives the bottom row first, so rows are swapped about the middle: of 5 rows, 0 and 1
  // trade with 4 and 3, and 2 stays.
  for (int y = 0; y < m_size.y / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + m_size.x, &image.At(0, m_size.y - 1 - y));
  }
  return image;
}
