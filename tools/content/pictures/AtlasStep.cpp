#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/Text.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/ParallelFor.h"
#include "content/Step.h"
#include "content/XmlSource.h"
#include "content/pictures/Svg.h"

namespace {

constexpr int kPixelsPerUnit = 2;  // unless the place says otherwise
constexpr int kFrame = 4;          // also the grid that sprites sit on, so that two mipmap levels never mix neighbours
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;
// How far from where it is asked the sampler reads at the smallest mipmap level, in pixels, and a little over. A
// middle that is one colour this far around reads as that colour wherever it is drawn.
constexpr int kSamplerReach = 6;

struct Sprite {
  std::string name;
  Bitmap picture;
  std::array<int, 4> border{};  // left, top, right, bottom
  int x = 0;
  int y = 0;
};

std::array<int, 4> ReadBorder(const XmlSource& svg, const Bitmap& picture, int pixelsPerUnit) {
  std::array<int, 4> border{};
  const std::vector<std::string> words = Text::Words(svg.Root().attribute("data-border").as_string("0 0 0 0"));
  for (size_t i = 0; i < border.size(); ++i) {
    const auto units = words.size() == border.size() ? Text::TryParse<float>(words[i]) : std::nullopt;
    if (!units || *units < 0) svg.Fail(svg.Root(), "data-border needs four numbers: left top right bottom");
    border[i] = static_cast<int>(std::lround(*units * pixelsPerUnit));
  }

  const auto [left, top, right, bottom] = border;
  if (left + right > picture.Width() || top + bottom > picture.Height()) {
    svg.Fail(svg.Root(), "data-border is larger than the sprite");
  }
  return border;
}

Sprite DrawSprite(const Conversion& conversion, const std::filesystem::path& file, int pixelsPerUnit) {
  Sprite sprite{file.stem(), DrawSvg(conversion, file, {"--zoom", std::to_string(pixelsPerUnit)})};
  if (Text::Words(sprite.name).size() != 1) throw ContentError(file, 1, "a sprite's name has no spaces");
  sprite.border = ReadBorder(XmlSource(file), sprite.picture, pixelsPerUnit);
  return sprite;
}

// The one colour of every pixel in the rectangle, if it has one.
std::optional<Bitmap::Pixel> OneColour(const Bitmap& picture, int left, int top, int right, int bottom) {
  if (left >= right || top >= bottom) return std::nullopt;
  const Bitmap::Pixel first = picture.At(left, top);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (picture.At(x, y) != first) return std::nullopt;
    }
  }
  return first;
}

// Where a sprite is one colour the game draws it without its picture, which costs a software renderer far less: the
// whole sprite (its frame repeats its edge), or else the middle between its borders with the sampler's reach around.
std::string FlatNote(const Sprite& sprite) {
  const Bitmap& picture = sprite.picture;
  const int width = picture.Width(), height = picture.Height();
  const auto note = [](std::string_view area, Bitmap::Pixel colour) {
    return fmt::format(" {} {:02X}{:02X}{:02X}{:02X}", area, colour.r, colour.g, colour.b, colour.a);
  };
  if (const auto colour = OneColour(picture, 0, 0, width, height)) return note("flat", *colour);

  const auto [left, top, right, bottom] = sprite.border;
  if (left + right >= width || top + bottom >= height || sprite.border == std::array<int, 4>{}) return "";
  const auto colour =
      OneColour(picture, std::max(left - kSamplerReach, 0), std::max(top - kSamplerReach, 0),
                std::min(width - right + kSamplerReach, width), std::min(height - bottom + kSamplerReach, height));
  return colour ? note("middle", *colour) : "";
}

int CellsFor(int pixels) { return (pixels + kFrame - 1) / kFrame + 2; }

// Places the sprites on a sheet of that size. Gives the height that they take, or none when they do not fit.
std::optional<int> Arrange(std::vector<Sprite>& sprites, int width, int height) {
  std::vector<stbrp_rect> cells(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    cells[i].w = CellsFor(sprites[i].picture.Width());
    cells[i].h = CellsFor(sprites[i].picture.Height());
  }

  std::vector<stbrp_node> skyline(width / kFrame);
  stbrp_context packer;
  stbrp_init_target(&packer, width / kFrame, height / kFrame, skyline.data(), static_cast<int>(skyline.size()));
  if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

  int usedHeight = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    sprites[i].x = (cells[i].x + 1) * kFrame;
    sprites[i].y = (cells[i].y + 1) * kFrame;
    usedHeight = std::max(usedHeight, (cells[i].y + cells[i].h) * kFrame);
  }
  return usedHeight;
}

std::string WriteAtlas(const std::vector<Sprite>& sprites, int width, int height, int pixelsPerUnit) {
  Bitmap sheet(width, height);
  std::string text = fmt::format("atlas {} {} {}\n", width, height, pixelsPerUnit);
  for (const Sprite& sprite : sprites) {
    const auto& [name, picture, border, x, y] = sprite;
    sheet.Paste(picture, x, y, kFrame);
    text += fmt::format("{} {} {} {} {} {} {} {} {}{}\n", name, x, y, picture.Width(), picture.Height(), border[0],
                        border[1], border[2], border[3], FlatNote(sprite));
  }
  return text + "\n" + sheet.ToPng();
}

std::string BuildAtlas(const Conversion& conversion) {
  const int pixelsPerUnit = conversion.place.density.value_or(kPixelsPerUnit);
  std::vector<Sprite> sprites(conversion.sources.size());
  ParallelFor(sprites.size(),
              [&](size_t i) { sprites[i] = DrawSprite(conversion, conversion.sources[i], pixelsPerUnit); });

  for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
    if (const std::optional<int> height = Arrange(sprites, side, side))
      return WriteAtlas(sprites, side, *height, pixelsPerUnit);
  }
  throw ContentError(conversion.Source().parent_path(), 1,
                     fmt::format("the sprites do not fit on {0} x {0} pixels; split the folder", kLargestSide));
}

const Step kStep({.takes = ".svg", .under = "sprites", .wholeFolder = true, .makes = ".atlas", .convert = BuildAtlas});

}  // namespace
