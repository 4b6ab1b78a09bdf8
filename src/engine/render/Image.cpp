#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Color32 Color32::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!source) return std::nullopt;
  const SurfacePtr decoded(IMG_isPNG(source.get())   ? IMG_LoadPNG_RW(source.get())
                           : IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get())
                                                     : nullptr);
  if (!decoded) return std::nullopt;
  // Straight into the image where SDL can, so that a large picture is not held three times over.
  Image image(decoded->w, decoded->h);
  if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                        SDL_PIXELFORMAT_RGBA32, image.pixels.data(), decoded->w * sizeof(Color32)) == 0) {
    return image;
  }
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                image.width * sizeof(Color32));
  }
  return image;
}

void Image::SavePng(const std::filesystem::path& path) const {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot save " + path.string() + ": " + SDL_GetError());
  }
}
