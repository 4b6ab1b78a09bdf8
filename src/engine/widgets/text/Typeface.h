#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/archives/Asset.h"

// Coverage of one glyph, top row first. `left` and `top` lead from the pen to its upper left corner, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// One font file. Measures are in ems and unhinted, so a text breaks at the same words in every window.
class Typeface final : public Asset {
 public:
  struct Glyph {
    uint32_t index = 0;  // 0: the face lacks the character
    float advance = 0;
  };

  // Throws when the file is no font.
  explicit Typeface(AssetFile file);
  ~Typeface() override;

  Glyph Find(char32_t character) const;
  float Kerning(uint32_t left, uint32_t right) const;
  float CapHeight() const { return m_capHeight; }

  // `shift` moves the glyph right by a part of a pixel; `outline` fattens it on every side. All are in pixels.
  GlyphBitmap Render(uint32_t glyph, float size, float shift, float outline) const;

 private:
  struct Face;
  std::unique_ptr<Face> m_face;
  float m_capHeight = 0;
  mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};
