/*
 * Renders glyphs when they are first asked for and packs them in rows, from the top down, into one
 * texture. Get rounds the request to a key and goes through Store only for a new one. TurnPage
 * empties the page and the entries together, so a reference from Get must not be kept across it.
 */
#include "engine/widgets/text/GlyphCache.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/widgets/text/Typeface.h"

namespace {

constexpr int kLargestSide = 4096;
constexpr float kQuarters = 4;
constexpr int kFrame = 1;  // clear pixels around a glyph, so that a turned or scaled one has soft edges

}  // namespace

GlyphCache& GlyphCache::Current() { return PerRun<GlyphCache>(); }

GlyphCache::GlyphCache() { TurnPage(/*larger=*/false); }

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  const size_t style = (static_cast<size_t>(key.size) * 64 + key.outline) * 4 + key.shift;
  return std::hash<const void*>()(key.face) ^ (style << 16 | key.glyph);
}

const GlyphCache::Entry& GlyphCache::Get(const Font::Glyph& glyph, float size, float shift, float outline) {
  // Adding a half before the cut rounds to the nearest quarter: 12.3 becomes 49, which is 12.25
  // pixels. Rendering uses the key's values, so an entry does not depend on which request came
  // first.
  const auto quarters = [](float pixels) { return static_cast<int>(pixels * kQuarters + 0.5f); };
  const Key key{glyph.face, glyph.index, quarters(size), quarters(shift), quarters(outline)};
  const auto [entry, isNew] = m_entries.try_emplace(key);
  // On a full page the new entry stays blank, and is found as such until the page is turned.
  if (isNew && !m_isFull) {
    entry->second =
        Store(glyph.face->Render(glyph.index, key.size / kQuarters, key.shift / kQuarters, key.outline / kQuarters));
  }
  return entry->second;
}

void GlyphCache::TurnPage(bool larger) {
  if (larger) m_side = std::min(m_side * 2, kLargestSide);
  m_page = Texture::Coverage(m_side, m_side);
  m_entries.clear();
  m_cursor = {0, 0};
  m_rowHeight = 0;
  m_isFull = false;

  // With its frame the block is 5 by 5, so the centre lies in a covered pixel with covered ones
  // all around it. Store needs the cursor and the flags reset first.
  const Vec2 middle = Store({.width = 3, .height = 3, .coverage = std::vector<uint8_t>(9, 255)}).uv.Center();
  m_solidUv = Rect::Between(middle, middle);
}

GlyphCache::Entry GlyphCache::Store(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 size(bitmap.width + 2 * kFrame, bitmap.height + 2 * kFrame);
  if (m_cursor.x + size.x > m_side) m_cursor = {0, m_cursor.y + std::exchange(m_rowHeight, 0)};
  // Still no room after the change of row: the glyph is wider than the page, or the rows have
  // reached the bottom.
  if (m_cursor.x + size.x > m_side || m_cursor.y + size.y > m_side) {
    m_isFull = true;
    return {};
  }

  Image image(size.x, size.y, {255, 255, 255, 0});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) image.At(x + kFrame, y + kFrame).a = bitmap.coverage[y * bitmap.width + x];
  }
  m_page->Patch(m_cursor.x, m_cursor.y, image);

  // The cursor counts from the top and uv from the bottom: on a side of 1024, a glyph 20 high in
  // the first row has its lower edge at 1004.
  const Vec2 onPage(m_cursor.x, m_side - m_cursor.y - size.y);
  const Vec2 fromPen(bitmap.left - kFrame, bitmap.top - bitmap.height - kFrame);
  m_cursor.x += size.x;
  m_rowHeight = std::max(m_rowHeight, size.y);
  const auto side = static_cast<float>(m_side);
  return {Rect::Between(fromPen, fromPen + Vec2(size)), Rect::Between(onPage / side, (onPage + Vec2(size)) / side)};
}
