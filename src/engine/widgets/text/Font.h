#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class Typeface;

// A shipped typeface, backed by fallback fonts for the scripts that it lacks. It lasts for the run.
class Font {
 public:
  struct Glyph {
    const Typeface* face = nullptr;
    uint32_t index = 0;
    float advance = 0;  // in ems
  };

  // The resource "Fonts/<name>", or null.
  static const Font* Find(std::string_view name);

  Glyph GlyphFor(char32_t character) const;
  float CapHeight() const;

 private:
  std::shared_ptr<Typeface> m_face;
};
