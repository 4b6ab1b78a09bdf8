#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/RichText.h"

// A text broken into lines and placed, in UI units. The block's upper left corner is the origin; y is up.
struct TextLayout {
  struct Options {
    float fontSize = 28;
    float minFontSize = 28;  // the text shrinks down to this before it is cut
    Vec2 room{kInfinity};
    int maxLines = 0;  // 0: any number
    bool wrap = false;
    float align = 0;          // of the lines within the block: 0 left, 1 right
    float lineHeight = 1.2f;  // in ems
    float letterSpacing = 0;  // in ems
  };

  struct PlacedGlyph {
    Font::Glyph glyph;
    RichText::Letter letter;
    Vec2 pen;  // on the baseline
    float advance = 0;
  };

  static TextLayout Of(const RichText& text, const Font& font, const Options& options);

  std::optional<uint16_t> LinkAt(Vec2 point) const;

  std::vector<PlacedGlyph> glyphs;
  Vec2 size;
  float fontSize = 0;
  int lineCount = 0;
  bool isCut = false;  // it ends in an ellipsis, or is taller than its room
};
