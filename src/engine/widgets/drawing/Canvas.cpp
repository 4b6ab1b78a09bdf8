#include "engine/widgets/drawing/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/drawing/Batcher.h"
#include "engine/widgets/drawing/Extents.h"
#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/drawing/Placement.h"
#include "engine/widgets/text/GlyphCache.h"

namespace {

constexpr float kInvisible = 0.5f / 255;
// A widget that has changed is drawn over the kept picture for so many rebuilds after, in case it goes on changing.
constexpr int kSettlingBuilds = 10;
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

  const std::vector<Batch> before = m_batches;
  Rebuild(*root, stamp.pixelsPerUnit);
  // A full page mostly holds the glyphs of screens long gone. It grows only if this screen alone fills it.
  for (int pages = 0; pages < 3 && GlyphCache::Current().IsFull(); ++pages) {
    GlyphCache::Current().TurnPage(/*larger=*/pages > 0);
    Rebuild(*root, stamp.pixelsPerUnit);
  }
  const auto isKept = [](const Batch& now, const Batch& then) {
    return !now.renderer && now.mesh == then.mesh && now.texture == then.texture && now.clip == then.clip &&
           now.clipSoftness == then.clipSoftness;
  };
  m_steady = static_cast<size_t>(std::ranges::mismatch(m_batches, before, isKept).in1 - m_batches.begin());
  return m_batches;
}

// Once the camera keeps a picture of the first batches, what has changed lately, and whatever lies over it, goes into
// batches of its own after the others: the others then stay as they are, and the picture of them with them. Each
// painting keeps its place over those it overlaps, which is all that the order shows.
void Canvas::Rebuild(UIRoot& root, float pixelsPerUnit) {
  const Vec2 screenCorner = -root.Size() / 2.f;
  const bool isKeeping = kept.picture != nullptr;
  Batcher back(root.Node().WorldMatrix()), front(root.Node().WorldMatrix());
  Extents inFront;
  bool isAllInFront = false;  // after a renderer, whose extent changes from frame to frame
  std::unordered_map<const Widget*, Shown> shown;
  for (const Placement& placement : Placement::Under(root, Placement::Buttons::AsDrawn)) {
    if (placement.widget && MayShow(placement)) {
      const Painting painting = PaintInRoot(placement, screenCorner, pixelsPerUnit);
      if (!painting.quads.IsEmpty()) {
        const bool hasChanged = HasChanged(*placement.widget, painting, shown);
        const Rect extent = painting.quads.Extent();
        const bool goesInFront = isKeeping && (isAllInFront || hasChanged || inFront.AnyOverlaps(extent));
        if (goesInFront) inFront.Add(extent);
        (goesInFront ? front : back).Add(painting.texture, painting.quads, painting.flat);
      }
    }
    if (placement.renderer) {
      isAllInFront = isKeeping;
      Batcher& batcher = isKeeping ? front : back;
      const int queue = Material::kBlendedQueue + back.BatchCount() + (isKeeping ? front.BatchCount() : 0);
      if (placement.widget) placement.widget->OnRendererQueued(queue);
      batcher.Add(*placement.renderer, RendererClip(placement), placement.fadeWidth);
    }
  }
  m_shown = std::move(shown);
  std::vector<Batch> batches = back.Finish(m_batches);
  std::ranges::move(front.Finish(m_batches), std::back_inserter(batches));
  m_batches = std::move(batches);
}

bool Canvas::HasChanged(const Widget& widget, const Painting& painting,
                        std::unordered_map<const Widget*, Shown>& shown) {
  // One that has just come into sight, such as a row scrolled in, is likely to move on.
  Shown now{painting.texture, painting.quads.All(), 0};
  if (const auto last = m_shown.find(&widget); last != m_shown.end()) {
    const bool isSame = last->second.texture == now.texture && last->second.quads == now.quads;
    now.builds = isSame ? std::min(last->second.builds + 1, kSettlingBuilds) : 0;
  }
  const bool hasChanged = now.builds < kSettlingBuilds;
  shown.insert_or_assign(&widget, std::move(now));
  return hasChanged;
}
