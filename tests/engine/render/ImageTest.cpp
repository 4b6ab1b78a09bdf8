/*
 * Checks Image's PNG reading against files that libpng writes in memory, so the expected pixels
 * are known from the samples passed in. Png makes the input for the tests: intact, it must decode
 * to the same colours as RGBA; cut or altered, it must be refused. The band test compares the
 * joined bands with what Decode gives for the same file, so it leans on Decode being right.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string>

namespace {

// Two pixels written in a PNG of the given layout, as another program might have saved them.
std::string Png(uint32_t format, const std::vector<uint8_t>& samples, int width = 2, int height = 1) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size, and the second call fills a string of that
  // length. The row stride of 0 means tightly packed rows, so samples must hold width * height *
  // channels bytes.
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, samples.data(), 0, nullptr));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), 0, nullptr));
  return bytes;
}

TEST(ImageTest, EveryLayoutOfPngIsReadAsRgba) {
  const struct {
    const char* layout;
    uint32_t format;
    std::vector<uint8_t> samples;
    Color32 first, second;
  } cases[] = {
      {"colour with alpha", PNG_FORMAT_RGBA, {10, 20, 30, 40, 250, 0, 5, 255}, {10, 20, 30, 40}, {250, 0, 5, 255}},
      {"colour", PNG_FORMAT_RGB, {10, 20, 30, 250, 0, 5}, {10, 20, 30, 255}, {250, 0, 5, 255}},
      {"grey", PNG_FORMAT_GRAY, {0, 200}, {0, 0, 0, 255}, {200, 200, 200, 255}},
      {"grey with alpha", PNG_FORMAT_GA, {90, 0, 200, 128}, {90, 90, 90, 0}, {200, 200, 200, 128}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.layout);
    const std::optional<Image> image = Image::Decode(Png(each.format, each.samples));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->At(0, 0), each.first);
    EXPECT_EQ(image->At(1, 0), each.second);
  }
}

TEST(ImageTest, ADamagedPngIsNoPicture) {
  const std::string whole = Png(PNG_FORMAT_RGBA, std::vector<uint8_t>(4 * 64, 7), 64);
  ASSERT_TRUE(Image::Decode(whole));
  EXPECT_FALSE(Image::Decode(whole.substr(0, whole.size() / 2)));
  std::string scrambled = whole;
  // Four bytes pass the chunk's name and two more the zlib header, so the change falls in the
  // deflate data and the chunk's checksum no longer fits either.
  scrambled[whole.find("IDAT") + 6] ^= 0x5A;  // inside the compressed pixels
  EXPECT_FALSE(Image::Decode(scrambled));
  // Eight bytes are the PNG signature alone, with no header chunk after it.
  EXPECT_FALSE(Image::Decode(whole.substr(0, 8)));
}

// A tall picture comes a band at a time, top first, with the same pixels as when it is read whole.
TEST(ImageTest, APngIsHandedOverInBandsOfRows) {
  constexpr int kWidth = 3, kHeight = 10;
  std::vector<uint8_t> samples;
  for (int y = 0; y < kHeight; ++y) {
    // Red tells the row, up to 180, and green the column, so a misplaced row or pixel shows.
    for (int x = 0; x < kWidth; ++x) samples.insert(samples.end(), {uint8_t(y * 20), uint8_t(x), 9, 255});
  }
  const std::string file = Png(PNG_FORMAT_RGBA, samples, kWidth, kHeight);
  const std::optional<Image> whole = Image::Decode(file);
  ASSERT_TRUE(whole);

  std::vector<std::pair<int, int>> bands;  // first row, height
  Image joined(kWidth, kHeight);
  EXPECT_TRUE(Image::DecodeBands(file, 4, [&](int firstRow, Image& band) {
    bands.emplace_back(firstRow, band.height);
    ASSERT_EQ(band.width, kWidth);
    std::ranges::copy(band.pixels, joined.pixels.begin() + firstRow * kWidth);
  }));
  EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 4}, {4, 4}, {8, 2}}));
  EXPECT_EQ(joined.pixels, whole->pixels);

  int handed = 0;
  // The closing IEND chunk takes 12 bytes, so a cut of 30 reaches into what stands before it. Some
  // bands may be handed over before the damage is met, but not all three.
  EXPECT_FALSE(Image::DecodeBands(file.substr(0, file.size() - 30), 4, [&](int, Image&) { ++handed; }));
  EXPECT_LT(handed, 3);
  EXPECT_FALSE(Image::DecodeBands("not a picture", 4, [&](int, Image&) { ++handed; }));
}

}  // namespace
