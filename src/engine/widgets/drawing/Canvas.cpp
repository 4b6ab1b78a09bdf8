#include "engine/widgets/drawing/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/drawing/Batcher.h"
#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/drawing/Placement.h"
#include "engine/widgets/text/GlyphCache.h"

namespace {

constexpr float kInvisible = 0.5f / 255;
constexpr float kOverhang = 24;  // how far an outline or a shadow may reach beyond its widget

bool MayShow(const Placement& placement) {
  if (placement.tint.a < kInvisible || placement.clip.width <= 0 || placement.clip.height <= 0) return false;
  const Rect rect = placement.widget->LocalRect();
  return Overlap(placement.ToRoot(Rect::Between(rect.Min() - kOverhang, rect.Max() + kOverhang)), placement.clip);
}

// The nudge that puts an upright, unscaled object's origin on a pixel's corner.
Vec2 NudgeToPixels(const Placement& placement, Vec2 screenCorner, float pixelsPerUnit) {
  if (glm::distance(Vec4(Vec2(placement.matrix[0]), Vec2(placement.matrix[1])), Vec4(1, 0, 0, 1)) > 0.001f) return {};
  const Vec2 pixel = (Vec2(placement.matrix[3]) - screenCorner) * pixelsPerUnit;
  return (glm::round(pixel) - pixel) / pixelsPerUnit;
}

void FadeEdges(Quads& quads, const Rect& rect, Vec2 width) {
  for (const int axis : {0, 1}) {
    if (width[axis] <= 0) continue;
    const Vec2 normal(axis == 0, axis == 1);
    quads.Split(rect.Min() + width, normal);
    quads.Split(rect.Max() - width, normal);
    quads.ForEachCorner([&](Quads::Corner& corner) {
      const float inside = glm::min(corner.position - rect.Min(), rect.Max() - corner.position)[axis];
      corner.color.a *= Math::Clamp01(inside / width[axis]);
    });
  }
}

Painting PaintInRoot(const Placement& placement, Vec2 screenCorner, float pixelsPerUnit) {
  Painting painting;
  painting.pixelsPerUnit = pixelsPerUnit;
  painting.scale = glm::length(Vec2(placement.matrix[1]));
  placement.widget->Paint(painting);

  const Vec2 nudge = painting.wantsWholePixels ? NudgeToPixels(placement, screenCorner, pixelsPerUnit) : Vec2();
  painting.quads.ForEachCorner([&](Quads::Corner& corner) {
    corner.position = placement.ToRoot(corner.position) + nudge;
    corner.color = corner.color * placement.tint;
  });
  if (placement.isInClippingPanel) {
    painting.quads.KeepInside(placement.clip);
    FadeEdges(painting.quads, placement.fadeRect, placement.fadeWidth);
  }
  return painting;
}

// A renderer that is left out would be drawn by the camera itself, so one that has faded out is clipped away.
std::optional<Rect> RendererClip(const Placement& placement) {
  if (placement.tint.a < kInvisible) return Rect();
  return placement.isInClippingPanel ? std::optional(placement.clip) : std::nullopt;
}

}  // namespace

std::span<const Overlay::Batch> Canvas::Batches() {
  UIRoot* root = UIRoot::Of(Node());
  if (!root) return {};
  root->UpdateLayout();
  const Stamp stamp{WidgetChanges::Current(), root->Node().TreeVersion(), root->Node().PoseVersion(),
                    Screen::PixelScale() * Screen::Size().y / root->Size().y};
  if (std::exchange(m_stamp, stamp) == stamp) return m_batches;

  Rebuild(*root, stamp.pixelsPerUnit);
  // A full page mostly holds the glyphs of screens long gone. It grows only if this screen alone fills it.
  for (int pages = 0; pages < 3 && GlyphCache::Current().IsFull(); ++pages) {
    GlyphCache::Current().TurnPage(/*larger=*/pages > 0);
    Rebuild(*root, stamp.pixelsPerUnit);
  }
  return m_batches;
}

void Canvas::Rebuild(UIRoot& root, float pixelsPerUnit) {
  const Vec2 screenCorner = -root.Size() / 2.f;
  Batcher batcher(root.Node().WorldMatrix());
  for (const Placement& placement : Placement::Under(root, Placement::Buttons::AsDrawn)) {
    if (placement.widget && MayShow(placement)) {
      const Painting painting = PaintInRoot(placement, screenCorner, pixelsPerUnit);
      if (!painting.quads.IsEmpty()) batcher.Add(painting.texture, painting.quads, painting.flat);
    }
    if (placement.renderer) {
      if (placement.widget) placement.widget->OnRendererQueued(Material::kBlendedQueue + batcher.BatchCount());
      batcher.Add(*placement.renderer, RendererClip(placement), placement.fadeWidth);
    }
  }
  m_batches = batcher.Finish(m_batches);
}
