#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Twice the widest picture that the game ships. A file is read into memory whole, so that a few bytes claiming a
// picture of gigabytes must not be believed.
constexpr int kLargestSide = 8192;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); }

// Whether a JPEG's frame header, which comes before its pixels, gives a size that may be read.
bool HasReadableJpegSize(std::string_view bytes) {
  const auto number = [&](size_t at) {
    return static_cast<int>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
  };
  constexpr size_t kFrameSizeEnd = 9;  // marker, length, precision, height and width
  for (size_t at = 2; at + kFrameSizeEnd <= bytes.size();) {
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    if (static_cast<uint8_t>(bytes[at]) != 0xFF) return false;
    if (marker == 0xFF) {
      ++at;
    } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      at += 2;  // no length follows
    } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      const int height = number(at + 5), width = number(at + 7);
      return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
    } else {
      at += 2 + number(at + 2);
    }
  }
  return false;
}

// Whether each of a PNG's chunks lies inside the file. libpng sets aside room for a text chunk as long as its length
// says before it reads a byte of it, so a few bytes claiming a chunk of half a gigabyte must not reach it.
bool ChunksFitTheFile(std::string_view bytes) {
  constexpr size_t kSignature = 8, kLengthAndType = 8, kDigest = 4;
  for (size_t at = kSignature; at + kLengthAndType <= bytes.size();) {
    uint32_t length = 0;
    for (size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<uint8_t>(bytes[at + i]);
    if (length > bytes.size() - at - kLengthAndType) return false;
    at += kLengthAndType + length + kDigest;
  }
  return true;
}

// A PNG straight into the image's rows, so that a large picture is never held twice while it is read. The samples
// are taken as they are, with no gamma applied, and 16 bits are cut to their top 8.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : m_bytes(bytes) {
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, &Warn);
    if (!m_png) return;
    png_set_user_limits(m_png, kLargestSide, kLargestSide);
    m_info = png_create_info_struct(m_png);
  }
  ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // What is read lives in members, since libpng reports an error by jumping back into this function.
  std::optional<Image> Read() {
    if (!m_info) return std::nullopt;
    if (setjmp(png_jmpbuf(m_png))) return std::nullopt;
    if (!Begin()) return std::nullopt;
    ReadWhole();
    return std::move(m_image);
  }

  bool ReadBands(int rows, const Image::BandTaker& take) {
    if (!m_info) return false;
    if (setjmp(png_jmpbuf(m_png))) return false;
    if (!Begin()) return false;
    if (m_passes > 1) {
      ReadWhole();
      take(0, *m_image);
      return true;
    }
    for (m_firstRow = 0; m_firstRow < m_height; m_firstRow += rows) {
      m_image.emplace(m_width, std::min(rows, m_height - m_firstRow));
      for (int y = 0; y < m_image->height; ++y)
        png_read_row(m_png, reinterpret_cast<png_bytep>(&m_image->At(0, y)), nullptr);
      take(m_firstRow, *m_image);
    }
    return true;
  }

 private:
  bool Begin() {
    if (!ChunksFitTheFile(m_bytes)) return false;
    png_set_read_fn(m_png, this, &Take);
    png_read_info(m_png, m_info);
    png_set_expand(m_png);  // palettes, grey below 8 bits and transparency to full channels
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);
    m_passes = png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);
    m_width = static_cast<int>(png_get_image_width(m_png, m_info));
    m_height = static_cast<int>(png_get_image_height(m_png, m_info));
    return png_get_rowbytes(m_png, m_info) == m_width * sizeof(Color32);
  }

  void ReadWhole() {
    m_image.emplace(m_width, m_height);
    for (int y = 0; y < m_height; ++y) m_rows.push_back(reinterpret_cast<png_bytep>(&m_image->At(0, y)));
    png_read_image(m_png, m_rows.data());
  }

  [[noreturn]] static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Warn(png_structp, png_const_charp) {}

  static void Take(png_structp png, png_bytep into, png_size_t count) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader.m_bytes.size() - reader.m_at) png_error(png, "The file ends too soon");
    std::memcpy(into, reader.m_bytes.data() + reader.m_at, count);
    reader.m_at += count;
  }

  std::string_view m_bytes;
  size_t m_at = 0;
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
  int m_width = 0;
  int m_height = 0;
  int m_passes = 1;
  int m_firstRow = 0;
  std::optional<Image> m_image;
  std::vector<png_bytep> m_rows;
};

}  // namespace

Color32 Color32::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
  if (bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0) {
    return PngReader(bytes).Read();
  }
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!source) return std::nullopt;
  const bool isJpeg = IMG_isJPG(source.get()) && HasReadableJpegSize(bytes);
  const SurfacePtr decoded(IMG_isPNG(source.get()) ? IMG_LoadPNG_RW(source.get())
                           : isJpeg                ? IMG_LoadJPG_RW(source.get())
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

bool Image::DecodeBands(std::string_view bytes, int rows, const BandTaker& take) {
  if (bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0) {
    return PngReader(bytes).ReadBands(std::max(rows, 1), take);
  }
  std::optional<Image> image = Decode(bytes);
  if (image) take(0, *image);
  return image.has_value();
}

void Image::SavePng(const std::filesystem::path& path) const {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot save " + path.string() + ": " + SDL_GetError());
  }
}
