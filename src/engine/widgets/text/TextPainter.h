#pragma once

#include "engine/widgets/text/GlyphCache.h"
#include "engine/widgets/text/TextLayout.h"

struct Painting;

// Turns a placed text into quads that lie on the window's pixels, one coat over the other.
class TextPainter {
 public:
  // `corner` is the upper left one of the text's block.
  TextPainter(const TextLayout& text, Vec2 corner, Painting& painting);

  // A shadow or an outline.
  void AddSilhouette(Vec2 offset, float outline, const Color& color);
  // Markup colours replace `color`. Every letter fades from it to `color * foot` at the baseline.
  void AddLetters(const Color& color, const Color& foot);

 private:
  GlyphCache::Entry Place(const TextLayout::PlacedGlyph& glyph, float outline) const;
  void AddUnderline(const TextLayout::PlacedGlyph& glyph, const Color& color);

  const TextLayout& m_text;
  Vec2 m_corner;
  Painting& m_painting;
  GlyphCache& m_cache = GlyphCache::Current();
  float m_pixelsPerUnit;
};
