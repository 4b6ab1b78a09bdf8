/*
 * Draws particle shapes by formula, with the shape held in the alpha of a small square image, and
 * keeps the finished textures for later calls. TextureOf looks in the store of the run first and,
 * on a miss, asks Coverage about each pixel.
 */
#include "engine/render/ParticleLook.h"

#include <map>

#include "base/PerRun.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kSize = 64;

struct LookTextures {
  std::map<ParticleLook, std::shared_ptr<Texture>> byLook;
};

// Folds the point by symmetry into half of one arm, where a single straight edge is left, and
// measures the distance to it; positive is inside. The centre gives 0.95 * 0.46, about 0.44.
float DepthInStar(Vec2 point) {
  constexpr float kArm = glm::two_pi<float>() / 5;
  const float turn = std::abs(Math::Repeat(std::atan2(point.x, point.y) + kArm / 2, kArm) - kArm / 2);
  const Vec2 folded = Vec2(std::sin(turn), std::cos(turn)) * glm::length(point);
  return glm::dot(Vec2(0, 0.95f) - folded, Vec2(0.89f, 0.46f));
}

// The point runs from -1 to 1.
float Coverage(ParticleLook look, Vec2 point) {
  // One unit is kSize / 2 = 32 pixels, so the edge fades over one pixel: a depth of 1/64 gives
  // 0.5.
  const auto edge = [](float depthInside) { return Math::Clamp01(depthInside * kSize / 2); };
  const Vec2 away = glm::abs(point);
  const float radius = glm::length(point);
  switch (look) {
    case ParticleLook::Glow: return glm::smoothstep(1.f, 0.f, radius);
    case ParticleLook::Disc: return edge(0.95f - radius);
    case ParticleLook::Ring: return edge(0.07f - std::abs(radius - 0.88f));
    case ParticleLook::Square: return edge(0.9f - std::max(away.x, away.y));
    case ParticleLook::Strip: return edge(std::min(0.5f - away.x, 0.9f - away.y));
    case ParticleLook::Star: return edge(DepthInStar(point));
    case ParticleLook::Sparkle: return edge((1.05f - std::sqrt(away.x) - std::sqrt(away.y)) / 2);
    case ParticleLook::Leaf: return edge(1.15f - glm::length(away + Vec2(0.68f, 0)));
  }
  return 0;
}

}  // namespace

std::shared_ptr<Texture> TextureOf(ParticleLook look) {
  // A reference into the map, so the assignment at the end stores the texture as well as returning
  // it.
  std::shared_ptr<Texture>& texture = PerRun<LookTextures>().byLook[look];
  if (texture) return texture;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples pixel centres, with y turned over: the pixel at (0, 0) becomes (-0.984, 0.984).
      const Vec2 point = (Vec2(x, kSize - 1 - y) + 0.5f) * (2.f / kSize) - 1.f;
      image.At(x, y) = Color32::From(Color().WithAlpha(Coverage(look, point)));
    }
  }
  return texture = Texture::FromImage(std::move(image));
}
