#pragma once

#include <memory>
#include <unordered_map>

#include "base/Math.h"
#include "engine/widgets/text/Font.h"

class Texture;
struct GlyphBitmap;

// The glyphs on screen, each rendered for the very pixels that it covers, in one texture.
class GlyphCache {
 public:
  struct Entry {
    Rect box;  // in pixels from the pen, y up; empty for a blank
    Rect uv;
  };

  static GlyphCache& Current();

  GlyphCache();

  // All in pixels, as for Typeface::Render. Once the page is full, new glyphs are blanks.
  const Entry& Get(const Font::Glyph& glyph, float size, float shift, float outline);
  const Rect& SolidUv() const { return m_solidUv; }
  const std::shared_ptr<Texture>& Page() const { return m_page; }

  bool IsFull() const { return m_isFull; }
  // Begins an empty page. Whoever still holds the old one can go on drawing from it.
  void TurnPage(bool larger);

 private:
  struct Key {
    bool operator==(const Key&) const = default;

    const Typeface* face;
    uint32_t glyph;
    int size, shift, outline;  // in quarters of a pixel
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Entry Store(const GlyphBitmap& bitmap);

  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::shared_ptr<Texture> m_page;
  int m_side = 1024;
  glm::ivec2 m_cursor;
  int m_rowHeight = 0;
  bool m_isFull = false;
  Rect m_solidUv;
};
