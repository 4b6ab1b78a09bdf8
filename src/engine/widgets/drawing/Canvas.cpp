#include "engine/widgets/drawing/Canvas.h"

#include <algorithm>
#include <type_traits>

#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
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
  const Ground ground{pixelsPerUnit, screenCorner, GlyphCache::Current().Page(), Localization::Version()};
  if (std::exchange(m_ground, ground) != ground) ++m_grounds;
  // The pieces are in the root's units: moved with the root, the same ones make other vertices.
  const Mat4& toWorld = root.Node().WorldMatrix();
  if (std::exchange(m_toWorld, toWorld) != toWorld) {
    for (Batcher::Made& made : m_made) made.pieces.clear();
    m_back = m_front = {};
  }

  const bool isKeeping = kept.picture != nullptr;
  Batcher back(toWorld, std::move(m_back)), front(toWorld, std::move(m_front));
  Extents inFront;
  bool isAllInFront = false;  // after a renderer, whose extent changes from frame to frame
  // What has gone out of sight is left behind, and painted anew when it comes back.
  static_assert(std::is_nothrow_move_constructible_v<Shown>, "a growing list moves its pieces, and does not copy them");
  Last last{std::move(m_shown)};
  m_shown.reserve(last.shown.size());
  for (const Placement& placement : Placement::Under(root, Placement::Buttons::AsDrawn, m_walk)) {
    if (placement.widget && (ShowsAsBefore(placement, last) || MayShow(placement))) {
      const Shown& shown = Show(placement, screenCorner, pixelsPerUnit, last);
      if (!shown.pieces.empty()) {
        const bool hasChanged = shown.builds < kSettlingBuilds;
        const bool goesInFront = isKeeping && (isAllInFront || hasChanged || inFront.AnyOverlaps(shown.extent));
        if (goesInFront) inFront.Add(shown.extent);
        for (size_t i = 0; i < shown.pieces.size(); ++i)
          (goesInFront ? front : back).Add(shown.pieces[i], shown.firstPiece + i);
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
  m_back = back.Finish(m_made);
  m_front = front.Finish(m_made);
  m_made = m_back.made;
  m_made.insert(m_made.end(), m_front.made.begin(), m_front.made.end());
  m_batches.clear();
  for (const Batcher::Made& made : m_made) m_batches.push_back(made.batch);
}

std::optional<Canvas::Shown> Canvas::Take(const Widget& widget, Last& last) {
  // Mostly all come in the same order as the last time.
  if (last.next < last.shown.size() && last.shown[last.next].widget == &widget) {
    return std::move(last.shown[last.next++]);
  }
  if (!last.isIndexed) {
    for (size_t i = last.next; i < last.shown.size(); ++i) last.at.emplace(last.shown[i].widget, i);
    last.isIndexed = true;
  }
  const auto found = last.at.find(&widget);
  if (found == last.at.end() || !last.shown[found->second].widget) return std::nullopt;
  Shown& shown = last.shown[found->second];
  Shown taken = std::move(shown);
  shown.widget = nullptr;
  return taken;
}

// One taken over by the walk, as nothing that it comes from has changed, shows again if it showed the last time.
bool Canvas::ShowsAsBefore(const Placement& placement, const Last& last) const {
  return placement.isAsBefore && last.next < last.shown.size() && last.shown[last.next].widget == placement.widget &&
         last.shown[last.next].source.ground == m_grounds;
}

const Canvas::Shown& Canvas::Show(const Placement& placement, Vec2 screenCorner, float pixelsPerUnit, Last& last) {
  if (ShowsAsBefore(placement, last)) {
    Shown& shown = m_shown.emplace_back(std::move(last.shown[last.next++]));
    shown.builds = std::min(shown.builds + 1, kSettlingBuilds);
    return shown;
  }
  const Widget& widget = *placement.widget;
  const Source source{m_grounds,          widget.PaintStamp(), widget.LocalRect(),          placement.matrix,
                      placement.tint,     placement.clip,      placement.isInClippingPanel, placement.fadeRect,
                      placement.fadeWidth};
  std::optional<Shown> taken = Take(widget, last);
  const bool isNew = !taken;
  Shown& shown = m_shown.emplace_back(isNew ? Shown(widget) : std::move(*taken));
  if (!isNew && shown.source == source && widget.KeepsPainting()) {
    shown.builds = std::min(shown.builds + 1, kSettlingBuilds);
    return shown;
  }

  // One that has just come into sight, such as a row scrolled in, is likely to move on.
  const Painting painting = PaintInRoot(placement, screenCorner, pixelsPerUnit);
  std::vector<Batcher::Piece> pieces = Batcher::Cut(painting.texture, painting.quads, painting.flat);
  const auto isSamePiece = [](const Batcher::Piece& a, const Batcher::Piece& b) {
    return a.texture == b.texture && a.quads.All() == b.quads.All();
  };
  const bool isSame = !isNew && std::ranges::equal(pieces, shown.pieces, isSamePiece);
  shown.source = source;
  shown.builds = isSame ? std::min(shown.builds + 1, kSettlingBuilds) : 0;
  shown.extent = painting.quads.Extent();
  if (!isSame) {  // the same pieces keep their ids, and so their batch its mesh
    shown.firstPiece = m_lastPiece + 1;
    for (Batcher::Piece& piece : pieces) piece.id = ++m_lastPiece;
    shown.pieces = std::move(pieces);
  }
  return shown;
}
