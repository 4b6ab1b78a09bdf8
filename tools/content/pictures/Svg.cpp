/*
 * Draws an SVG by running rsvg-convert, unless the cache has a PNG for the same inputs, and
 * decodes the result into a bitmap with bled edges.
 */
#include "content/pictures/Svg.h"

#include "base/Files.h"
#include "base/Text.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/ResultCache.h"
#include "content/RunProgram.h"
#include "content/XmlSource.h"

namespace {

// A small icon includes its big twin, and must be drawn again when that changes.
std::string TextWithIncludes(const std::filesystem::path& svg) {
  const XmlSource source(svg);
  std::string text = source.Text();
  for (const pugi::xpath_node& link : source.Root().select_nodes("//*[name()='xi:include']/@href")) {
    text += Files::Read(svg.parent_path() / link.attribute().value());
  }
  return text;
}

}  // namespace

Bitmap DrawSvg(const Conversion& conversion, const std::filesystem::path& svg, std::vector<std::string> options) {
  // Built before the program's name and the scratch path are inserted into `options`, so the key
  // depends on the drawing options alone and not on where the picture is drawn.
  const std::string inputs = conversion.surroundings + Text::Join(options, " ") + TextWithIncludes(svg);
  const std::string png = conversion.cache->Get(inputs, [&] {
    const std::filesystem::path drawn = conversion.Scratch(svg.stem().string() + ".png");
    options.insert(options.begin(), {"rsvg-convert", svg, "--output", drawn});
    try {
      RunProgram(options);
    } catch (const std::runtime_error& error) {
      throw ContentError(svg, 1, error.what());
    }
    return Files::Read(drawn);
  });

  Bitmap bitmap = Bitmap::FromPng(png);
  // Done after the cache, which therefore keeps the picture as the program drew it.
  bitmap.Bleed();
  return bitmap;
}
