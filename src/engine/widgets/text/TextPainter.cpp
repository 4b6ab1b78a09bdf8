/*
 * Places each glyph on the pixel grid, fetches it from the glyph cache for that position, and adds
 * a quad in UI units to the painting. Silhouettes and letters go through the same Place, so their
 * coats line up. Quads are added in the order of the calls, so a shadow or an outline is added
 * before the letters that it lies under.
 */
#include "engine/widgets/text/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/text/Typeface.h"

namespace {

constexpr float kLargestGlyph = 320;  // in pixels; a larger one is stretched
constexpr float kFineSpacingBelow = 40;
constexpr float kUnderlineDrop = 0.16f;  // in ems
constexpr float kUnderlineWeight = 0.07f;

// Text that is blown up is rendered at twice the size: one step, so that a growing label does not flood the cache.
float Oversampling(float scale) { return scale > 1.3f ? 2 : 1; }

}  // namespace

TextPainter::TextPainter(const TextLayout& text, Vec2 corner, Painting& painting)
    : m_text(text),
      m_corner(corner),
      m_painting(painting),
      m_pixelsPerUnit(std::min(painting.pixelsPerUnit * Oversampling(painting.scale), kLargestGlyph / text.fontSize)) {
  // The uv of each quad refers to this page, so the cache must not turn its page between here and
  // the last quad.
  painting.texture = m_cache.Page();
  painting.wantsWholePixels = true;
}

GlyphCache::Entry TextPainter::Place(const TextLayout::PlacedGlyph& glyph, float outline) const {
  // Small letters come in two phases, half a pixel apart, or their spacing would look uneven.
  const float size = m_text.fontSize * m_pixelsPerUnit;
  // At a size of 30 pixels, an x of 10.3 is rounded to 10.5, which gives a pen at 10 and a shift
  // of 0.5. At 40 or more it is rounded to 10 with no shift.
  const float phases = size < kFineSpacingBelow ? 2 : 1;
  const Vec2 exact = (m_corner + glyph.pen) * m_pixelsPerUnit;
  const float x = std::round(exact.x * phases) / phases;
  const Vec2 pen(std::floor(x), std::round(exact.y));

  const auto& [box, uv] = m_cache.Get(glyph.glyph, size, x - pen.x, outline * m_pixelsPerUnit);
  // The cache answers in pixels from the pen; dividing brings the box back to UI units.
  return {Rect::Between((pen + box.Min()) / m_pixelsPerUnit, (pen + box.Max()) / m_pixelsPerUnit), uv};
}

void TextPainter::AddSilhouette(Vec2 offset, float outline, const Color& color) {
  // Rounded to whole pixels, or the shifted quads would leave the grid that Place put them on. At
  // 2 pixels per unit, 1.3 units become 3 pixels, which is 1.5 units.
  offset = glm::round(offset * m_pixelsPerUnit) / m_pixelsPerUnit;
  for (const TextLayout::PlacedGlyph& glyph : m_text.glyphs) {
    const auto [box, uv] = Place(glyph, outline);
    m_painting.quads.Add({box.x + offset.x, box.y + offset.y, box.width, box.height}, uv, color);
  }
}

void TextPainter::AddLetters(const Color& color, const Color& foot) {
  for (const TextLayout::PlacedGlyph& glyph : m_text.glyphs) {
    const Color head = glyph.letter.color.value_or(color);
    const float baseline = m_corner.y + glyph.pen.y;
    const float capHeight = glyph.glyph.face->CapHeight() * m_text.fontSize;
    // The share is 0 at the baseline and 1 at the height of a capital. It is taken at the edges of
    // each quad, so that tall and low letters follow the same fade.
    const auto colorAt = [&](float y) { return Math::Lerp(head * foot, head, (y - baseline) / capHeight); };

    const auto [box, uv] = Place(glyph, 0);
    m_painting.quads.Add(box, uv, colorAt(box.Max().y), colorAt(box.y));
    if (glyph.letter.isUnderlined) AddUnderline(glyph, head);
  }
}

void TextPainter::AddUnderline(const TextLayout::PlacedGlyph& glyph, const Color& color) {
  // Rounded to whole pixels and at least one, so that the line does not vanish under small text. A
  // font size of 28 at 2 pixels per unit gives 3.92, so 4 pixels or 2 units.
  const float weight =
      std::max(1.f, std::round(kUnderlineWeight * m_text.fontSize * m_pixelsPerUnit)) / m_pixelsPerUnit;
  const Vec2 start = m_corner + glyph.pen - Vec2(0, kUnderlineDrop * m_text.fontSize);
  // Each piece is as wide as its letter's advance, so the pieces of neighbouring letters join into
  // one line.
  m_painting.quads.Add({start.x, start.y, glyph.advance, weight}, m_cache.SolidUv(), color);
}
