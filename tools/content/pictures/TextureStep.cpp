/*
 * Makes one PNG from one SVG, at the place's width if it has one; a step tied to the source's
 * folder goes before it.
 */
#include "content/Conversion.h"
#include "content/Step.h"
#include "content/pictures/Svg.h"

namespace {

std::string DrawTexture(const Conversion& conversion) {
  std::vector<std::string> options;
  if (const std::optional<int> width = conversion.place.width) options = {"--width", std::to_string(*width)};
  return DrawSvg(conversion, conversion.Source(), options).ToPng();
}

const Step kStep({.takes = ".svg", .makes = ".png", .convert = DrawTexture});

}  // namespace
