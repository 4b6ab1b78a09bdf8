#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

// A text with its markup resolved: "[RRGGBB]..[-]" (or RRGGBBAA), "[u]..[/u]" and "[url=address]..[/url]".
// Brackets that spell none of these are ordinary characters.
struct RichText {
  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<uint16_t> link;  // an index into `links`
    bool isUnderlined = false;
  };

  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);

  std::vector<Letter> letters;
  std::vector<std::string> links;
};
