#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <array>
#include <cmath>

#include "base/Text.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/ParallelFor.h"
#include "content/Step.h"
#include "content/XmlSource.h"
#include "content/pictures/Svg.h"

namespace {

constexpr int kPixelsPerUnit = 2;
constexpr int kFrame = 4;  // also the grid that sprites sit on, so that two mipmap levels never mix neighbours
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

struct Sprite {
  std::string name;
  Bitmap picture;
  std::array<int, 4> border{};  // left, top, right, bottom
  int x = 0;
  int y = 0;
};

std::array<int, 4> ReadBorder(const XmlSource& svg, const Bitmap& picture) {
  std::array<int, 4> border{};
  const std::vector<std::string> words = Text::Words(svg.Root().attribute("data-border").as_string("0 0 0 0"));
  for (size_t i = 0; i < border.size(); ++i) {
    const auto units = words.size() == border.size() ? Text::TryParse<float>(words[i]) : std::nullopt;
    if (!units || *units < 0) svg.Fail(svg.Root(), "data-border needs four numbers: left top right bottom");
    border[i] = static_cast<int>(std::lround(*units * kPixelsPerUnit));
  }

  const auto [left, top, right, bottom] = border;
  if (left + right > picture.Width() || top + bottom > picture.Height()) {
    svg.Fail(svg.Root(), "data-border is larger than the sprite");
  }
  return border;
}

Sprite DrawSprite(const Conversion& conversion, const std::filesystem::path& file) {
  Sprite sprite{file.stem(), DrawSvg(conversion, file, {"--zoom", std::to_string(kPixelsPerUnit)})};
  if (Text::Words(sprite.name).size() != 1) throw ContentError(file, 1, "a sprite's name has no spaces");
  sprite.border = ReadBorder(XmlSource(file), sprite.picture);
  return sprite;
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

std::string WriteAtlas(const std::vector<Sprite>& sprites, int width, int height) {
  Bitmap sheet(width, height);
  std::string text = fmt::format("atlas {} {} {}\n", width, height, kPixelsPerUnit);
  for (const auto& [name, picture, border, x, y] : sprites) {
    sheet.Paste(picture, x, y, kFrame);
    text += fmt::format("{} {} {} {} {} {} {} {} {}\n", name, x, y, picture.Width(), picture.Height(), border[0],
                        border[1], border[2], border[3]);
  }
  return text + "\n" + sheet.ToPng();
}

std::string BuildAtlas(const Conversion& conversion) {
  std::vector<Sprite> sprites(conversion.sources.size());
  ParallelFor(sprites.size(), [&](size_t i) { sprites[i] = DrawSprite(conversion, conversion.sources[i]); });

  for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
    if (const std::optional<int> height = Arrange(sprites, side, side)) return WriteAtlas(sprites, side, *height);
  }
  throw ContentError(conversion.Source().parent_path(), 1,
                     fmt::format("the sprites do not fit on {0} x {0} pixels; split the folder", kLargestSide));
}

const Step kStep({.takes = ".svg", .under = "sprites", .wholeFolder = true, .makes = ".atlas", .convert = BuildAtlas});

}  // namespace
