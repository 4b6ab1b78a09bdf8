/*
 * Paints small portraits from formulas, with no image files to ship. An id is turned into one of
 * twelve look numbers, the number into colours and features, and these into pixels by laying
 * soft-edged shapes over each other from back to front. The shapes are distance functions whose
 * result becomes a coverage between 0 and 1. Both public functions fill a static cache on first
 * use under a lock of their own, and the PNG version takes its picture from the image cache.
 */
#include "support/game/FriendPortraits.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "base/Files.h"
#include "base/Format.h"

namespace FriendPortraits {
namespace {

constexpr int kSize = 128;
constexpr int kLooks = 12;

struct Rgb {
  float r, g, b;
  Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

Rgb Hex(uint32_t hex) {
  return {static_cast<float>(hex >> 16 & 255), static_cast<float>(hex >> 8 & 255), static_cast<float>(hex & 255)};
}

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Signed distances in pixels: below 0 inside.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  // Exact for circles only; elsewhere the scaled radius is a cheap estimate. With radii 10 and 5,
  // a point 20 to the right of the centre gets (2 - 1) * 5 = 5, though the edge is 10 away. The
  // sign is right everywhere, and close to the edge the error hardly shows.
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
  const float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
  // The nearest point on the segment, held between its ends, which gives the round caps. The two
  // ends must differ, or this divides zero by zero.
  const float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.f, 1.f);
  return std::hypot(px - vx * t, py - vy * t) - radius;
}

// Turns a distance into an opacity: 0.5 on the edge, 1 from softness inside, 0 from softness
// outside. With the default, -0.75 gives 1 and 0.75 gives 0, an edge one and a half pixels wide.
float Cover(float distance, float softness = 0.75f) { return std::clamp(0.5f - distance / (2 * softness), 0.f, 1.f); }

struct Look {
  Rgb skyTop, skyBottom, skin, hair, shirt;
  int hairStyle;  // 0 short, 1 long, 2 bun, 3 swept, 4 cropped
  bool glasses, beard;
  float headWidth;
};

// Expects an index from 0. Looks 0 and 6 share sky and skin, since both lists have six entries,
// but the lists of seven give them other hair and shirts. In the hair style, index / 5 shifts the
// cycle, so look 5 gets style 1 and not look 0's style again.
Look LookOf(int index) {
  static const std::array kSkies = {std::pair{0xA9DDF3u, 0x6FA8D6u}, std::pair{0xF1E2CBu, 0xD2B48Fu},
                                    std::pair{0xB8D99Au, 0x6E9F57u}, std::pair{0xF8C7A2u, 0xD98A6Bu},
                                    std::pair{0xD5DAE0u, 0x9AA4AFu}, std::pair{0xD9C8EAu, 0x9C87C2u}};
  static const std::array kSkins = {0xF6D2B8u, 0xEDBB99u, 0xD9A07Au, 0xB97A56u, 0x8D5A3Bu, 0x65402Bu};
  static const std::array kHair = {0x2B1D14u, 0x4A2F1Eu, 0x7A4A27u, 0xC89B55u, 0x8E8A86u, 0xA13A23u, 0x1B1B1Fu};
  static const std::array kShirts = {0x2F5D8Cu, 0xC4473Au, 0x3E8A5Bu, 0xE0B23Cu, 0x5A4A7Au, 0xECE6DAu, 0x2D3340u};
  // Steps that are prime to each list's length, so that neighbouring looks differ in everything.
  return {.skyTop = Hex(kSkies[index % kSkies.size()].first),
          .skyBottom = Hex(kSkies[index % kSkies.size()].second),
          .skin = Hex(kSkins[(index * 5 + 1) % kSkins.size()]),
          .hair = Hex(kHair[(index * 3 + 2) % kHair.size()]),
          .shirt = Hex(kShirts[(index * 4 + 3) % kShirts.size()]),
          .hairStyle = (index * 2 + index / 5) % 5,
          .glasses = index % 4 == 1,
          .beard = index % 5 == 3,
          .headWidth = 20.f + static_cast<float>(index % 3) * 1.5f};
}

// Each pixel starts as background and is covered layer by layer, so the order of the steps decides
// what hides what: long hair goes under the shoulders, the neck under the head, glasses over the
// eyes. Taking the larger of two distances keeps only the area inside both shapes, which is how
// shapes are cut off below.
Image Paint(const Look& look) {
  Image image(kSize, kSize);
  const Rgb skinShade = look.skin * 0.82f;
  const Rgb hairLight = Mix(look.hair, Hex(0xFFFFFF), 0.18f);
  const float hx = look.headWidth, hy = 26;
  constexpr int kSamples = 1;  // a side: the distances already smooth the edges
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      Rgb sum{0, 0, 0};
      for (int s = 0; s < kSamples * kSamples; ++s) {
        // Samples lie in the middle of their cell; with one a side that is the pixel's centre, so
        // pixel 0 is measured at 0.5.
        const float x = static_cast<float>(px) + (static_cast<float>(s % kSamples) + 0.5f) / kSamples;
        const float y = static_cast<float>(py) + (static_cast<float>(s / kSamples) + 0.5f) / kSamples;
        const auto over = [&](Rgb& c, Rgb with, float coverage) { c = Mix(c, with, coverage); };

        // A background out of focus: a gradient and a few soft lights.
        Rgb c = Mix(look.skyTop, look.skyBottom, y / kSize);
        for (int b = 0; b < 4; ++b) {
          // The remainders scatter the lights without a random source, so the picture stays the
          // same: their centres are (11, 17), (48, 0), (85, 53) and (4, 36).
          const float bx = static_cast<float>((b * 37 + 11) % 118), by = static_cast<float>((b * 53 + 17) % 70);
          over(c, Mix(look.skyTop, Hex(0xFFFFFF), 0.5f), 0.22f * Cover(Ellipse(x, y, bx, by, 14, 14), 6));
        }
        // Near 1 at the left border, 0 in the middle and near -1 at the right.
        const float lightX = std::clamp((64 - x) / 64, -1.f, 1.f);

        // Hair that falls behind the shoulders.
        if (look.hairStyle == 1) over(c, look.hair * 0.85f, Cover(Ellipse(x, y, 64, 70, hx + 8, 40)));
        // Shoulders, lit from the left.
        over(c, look.shirt * (0.85f + 0.2f * lightX), Cover(Ellipse(x, y, 64, 138, 58, 48)));
        over(c, look.shirt * 0.7f, Cover(Capsule(x, y, 64, 96, 64, 104, 9)) * 0.6f);
        // Neck, in the head's shadow.
        over(c, skinShade, Cover(Capsule(x, y, 64, 72, 64, 92, 9)));
        // Ears, head, then its light and shade.
        for (const float side : {-1.f, 1.f}) over(c, skinShade, Cover(Ellipse(x, y, 64 + side * hx, 60, 4.5f, 7)));
        const float head = Ellipse(x, y, 64, 56, hx, hy);
        // The shade grows to the right and downwards: half at the head's centre, but a quarter at
        // x = 44 on the same height, where the light is 0.3125.
        over(c, Mix(look.skin, skinShade, std::clamp(0.5f - lightX * 0.8f + (y - 56) / 60, 0.f, 1.f)), Cover(head));
        if (look.beard) {
          // The second distance is below 0 only under y = 66, so the beard leaves the upper face
          // free.
          over(c, look.hair, Cover(std::max(Ellipse(x, y, 64, 70, hx - 1, 15), 66 - y)));
        }
        // The face.
        for (const float side : {-1.f, 1.f}) {
          const float ex = 64 + side * 8.5f;
          over(c, Hex(0xFFFFFF), Cover(Ellipse(x, y, ex, 57, 3.6f, 2.6f)));
          over(c, Hex(0x2A2220), Cover(Ellipse(x, y, ex, 57.3f, 2.2f, 2.4f)));
          over(c, Hex(0xFFFFFF), Cover(Ellipse(x, y, ex - 0.8f, 56.4f, 0.7f, 0.7f)));
          over(c, look.hair * 0.8f, Cover(Capsule(x, y, ex - 4, 51.5f, ex + 4, 50.5f - side * 0.6f, 1.1f)));
          over(c, Hex(0xE9897A), 0.18f * Cover(Ellipse(x, y, 64 + side * 13, 66, 4, 3), 2));
        }
        over(c, skinShade, 0.7f * Cover(Capsule(x, y, 62.5f, 60, 61.5f, 66, 1.4f), 1.2f));
        // The absolute value turns the filled ellipse into an outline about 2.2 pixels thick, and
        // the cut at y = 69.5 leaves its lower arc.
        const float smile = std::max(std::abs(Ellipse(x, y, 64, 67, 7, 5)) - 1.1f, 69.5f - y);
        over(c, Hex(0xA5483F), Cover(smile));
        if (look.glasses) {
          for (const float side : {-1.f, 1.f}) {
            over(c, Hex(0x26272B), Cover(std::abs(Ellipse(x, y, 64 + side * 8.5f, 57, 6.5f, 5.5f)) - 0.9f));
          }
          over(c, Hex(0x26272B), Cover(Capsule(x, y, 62, 56, 66, 56, 0.9f)));
        }
        // Hair on top, its shine, and its way of being worn.
        const float hairline = look.hairStyle == 3 ? 44 + (x - 64) * 0.3f : look.hairStyle == 4 ? 38 : 45;
        const float top = Ellipse(x, y, 64, 52, hx + 2.5f, hy + 1);
        over(c, look.hair, Cover(std::max(top, y - hairline)));
        if (look.hairStyle == 1) {
          for (const float side : {-1.f, 1.f}) {
            over(c, look.hair, Cover(Capsule(x, y, 64 + side * (hx + 1), 48, 64 + side * (hx + 3), 84, 4.5f)));
          }
        }
        if (look.hairStyle == 2) over(c, look.hair, Cover(Ellipse(x, y, 64, 25, 10, 9)));
        // The shine is cut to the hair cap, so that it cannot spill onto the background.
        over(c, hairLight, 0.5f * Cover(std::max(Capsule(x, y, 52, 36, 64, 31, 3), top), 1.5f));

        // A photograph darkens towards its corners.
        c = c * (1 - 0.18f * std::min(1.f, std::hypot(x - 64, y - 60) / 90));
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
      }
      const auto channel = [](float v) {
        // Rounds before narrowing, so 127.6 becomes 128, and clamps because a value outside the
        // byte's range would wrap.
        return static_cast<uint8_t>(std::clamp(std::lround(v / (kSamples * kSamples)), 0l, 255l));
      };
      image.At(px, py) = {channel(sum.r), channel(sum.g), channel(sum.b), 255};
    }
  }
  return image;
}

// The same id gives the same look in every run, which std::hash does not promise. "fb1" gives look
// 0 and "fb13" gives it again. All digits are read as one number, so "a1b2" counts as 12. Ids
// without digits, or whose digits come to 0, use the hash.
int LookIndex(std::string_view id) {
  uint32_t hash = 2166136261u;
  for (const char c : id) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  // Ids that count up ("fb1", "fb2") take the looks in turn.
  int number = 0;
  for (const char c : id) {
    // The remainder keeps the last six digits, so a long id cannot overflow the int. The cast
    // matters because isdigit is undefined for negative characters.
    if (std::isdigit(static_cast<unsigned char>(c))) number = (number * 10 + (c - '0')) % 1000000;
  }
  return number > 0 ? (number - 1) % kLooks : static_cast<int>(hash % kLooks);
}

}  // namespace

// The reference outlives the lock: the array is static, and a painted image is not written again.
const Image& Of(std::string_view id) {
  static std::mutex guard;
  static std::array<Image, kLooks> images;
  const std::scoped_lock lock(guard);
  Image& image = images[LookIndex(id)];
  if (image.pixels.empty()) image = Paint(LookOf(LookIndex(id)));
  return image;
}

// Holds its lock while Of takes the other one; Of never calls back here, so the two cannot block
// each other. The lock also guards the one temporary path that all looks of a process share, and
// the process id keeps parallel test runs apart.
const std::string& PngOf(std::string_view id) {
  static std::mutex guard;
  static std::array<std::string, kLooks> files;
  const std::scoped_lock lock(guard);
  std::string& bytes = files[LookIndex(id)];
  if (bytes.empty()) {
    const auto path = std::filesystem::temp_directory_path() / Format("friend-portrait-{0}.png", ::getpid());
    Of(id).SavePng(path);
    bytes = Files::Read(path);
    std::filesystem::remove(path);
  }
  return bytes;
}

}  // namespace FriendPortraits
