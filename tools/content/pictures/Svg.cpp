#include "content/pictures/Svg.h"

#include "base/Files.h"
#include "base/Text.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/ResultCache.h"
#include "content/RunProgram.h"
#include "content/XmlSource.h"

Bitmap DrawSvg(const Conversion& conversion, const std::filesystem::path& svg, std::vector<std::string> options) {
  const std::string inputs = conversion.surroundings + Text::Join(options, " ") + XmlSource(svg).Text();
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
  bitmap.Bleed();
  return bitmap;
}
