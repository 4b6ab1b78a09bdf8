/*
 * Generates the geometry of each basic shape as a Surface. Most shapes are grids whose points come
 * from a formula of row and column: Lathe turns a profile about the y axis and also serves Sphere
 * and Torus, while Sweep carries a section along a path. Extrusion closes a flat outline with
 * triangulated lids and also serves Box. Winding matters throughout: Inset and the triangulation
 * expect clockwise outlines, which Extrusion ensures before calling them.
 */
#include "engine/render/shapes/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/shapes/Noise.h"

namespace Shapes {
namespace {

int Count(const auto& range) { return static_cast<int>(std::size(range)); }
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Gives the direction of one side, with odd sides drawn in by `star`: 0.3 leaves them 0.7 long. An
// arc below 360 keeps its two ends apart.
Vec2 Spoke(const Turning& turning, int side) {
  if (turning.arc >= 360) side %= turning.sides;  // the seam closes exactly
  return Heading(turning.arc * Share(side, turning.sides)) * (side % 2 != 0 ? 1 - turning.star : 1);
}

// Sums twice the signed area, of which only the sign counts: the square (0,0) (0,1) (1,1) (1,0)
// gives -2 and is clockwise. An outline without area counts as not clockwise.
bool IsClockwise(std::span<const Vec2> outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area < 0;
}

// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
  // Holds the indices of the corners not yet cut off; the triangles refer to the original outline.
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](int i) {
    return std::array{left[(i + Count(left) - 1) % Count(left)], left[i], left[(i + 1) % Count(left)]};
  };
  // An ear bends the clockwise way, or not at all, and holds no other remaining point. Points that
  // coincide with its own corners are ignored, as they would otherwise block it.
  const auto isEar = [&](const std::array<int, 3>& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    return Cross(b - a, c - b) <= 0 && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
                    Cross(a - c, p - c) <= 0;
           });
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // If no corner qualifies, the last one is cut anyway. Each pass thus removes a corner, the
    // loop ends, and n corners give n - 2 triangles.
    int ear = 0;
    while (ear + 1 < Count(left) && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

// Moves each corner along the sum of its two inward normals, scaled so that both edges shift by
// `distance`: insetting the unit square by 0.1 takes (0, 1) to (0.1, 0.9). The lower limit on the
// divisor stops very sharp corners from shooting far across. Equal neighbours would leave an edge
// without direction to normalise.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
  constexpr float kSharpestMitre = 0.4f;
  const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
  std::vector<Vec2> inset;
  for (int i = 0, count = Count(outline); i < count; ++i) {
    const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
    inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
  }
  return inset;
}

// Lays a texture once over the surface as seen from -z.
void MapFlat(Surface& surface, Vec2 low, Vec2 high) {
  for (auto& face : surface.faces) {
    for (auto& corner : face.corners) corner.uv = (Vec2(corner.position) - low) / (high - low);
  }
}

// Spreads the values evenly over 0 to 1: with three, 0.75 falls halfway between the second and
// third. At 1 the next index is held to the last value, and a single value serves everywhere.
Vec2 SampleEvenly(std::span<const Vec2> values, float at) {
  const float place = at * static_cast<float>(values.size() - 1);
  const int index = static_cast<int>(place);
  return glm::mix(values[index], values[std::min(index + 1, Count(values) - 1)], place - static_cast<float>(index));
}

// Runs a smooth curve through every point. An open curve repeats its end points as the missing
// neighbours and yields (n - 1) * steps + 1 points, so 4 points in 3 steps give 10. A closed one
// yields n * steps and does not repeat its first point, so callers wrap the index.
template <class V>
std::vector<V> CatmullRom(std::span<const V> points, int steps, bool closed) {
  const int count = Count(points);
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<V> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const V a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = Share(step, steps);
      // At t = 0 this is b and at t = 1 it would be c, where the next span begins.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

}  // namespace

// A profile point's x is its distance from the axis and its y the height. Reversing the profile
// would turn the faces round; the callers here run up the outside.
Surface Lathe(std::span<const Vec2> profile, const Turning& turning) {
  Surface surface;
  surface.AddGrid(Count(profile) - 1, turning.sides, [&](int row, int side) {
    const Vec2 around = Spoke(turning, side) * profile[row].x;
    return Vec3(around.x, profile[row].y, around.y);
  });
  return surface;
}

Surface Sphere(float radius, int rings, const Turning& turning) {
  // The poles are written out, not computed, so that they lie exactly on the axis. Six rings put
  // the points between them at -60, -30, 0, 30 and 60 degrees.
  std::vector<Vec2> profile{{0, -radius}};
  for (int ring = 1; ring < rings; ++ring) profile.push_back(Heading(180 * Share(ring, rings) - 90) * radius);
  profile.emplace_back(0, radius);
  return Lathe(profile, turning);
}

Surface Torus(float radius, float thickness, int rings, const Turning& turning) {
  std::vector<Vec2> profile = Circle(rings);
  // Repeating the first point closes the tube. `thickness` is its full width: radius 5 and
  // thickness 2 reach from 4 to 6.
  profile.push_back(profile.front());
  for (Vec2& point : profile) point = Vec2(radius, 0) + point * (thickness / 2);
  return Lathe(profile, turning);
}

Surface Ring(std::span<const float> radii, const Turning& turning) {
  Surface surface;
  surface.AddGrid(Count(radii) - 1, turning.sides, [&](int row, int side) {
    const Vec2 around = Spoke(turning, side) * radii[row];
    // Swapping the coordinates starts the ring at +y and turns it towards +x.
    return Vec3(around.y, around.x, 0);
  });
  MapFlat(surface, Vec2(-radii.back()), Vec2(radii.back()));
  return surface;
}

Surface Disc(float radius, const Turning& turning) {
  const Surface::Point centre{Vec3(0), Vec2(0, 0.5f)};
  const auto rim = [&](int side) {
    const Vec2 around = Spoke(turning, side);
    // The first texture coordinate grows from 0 at the centre to 1 at the rim, so a gradient along
    // u runs outwards. Shortened star points stop below 1.
    return Surface::Point{Vec3(around.y, around.x, 0) * radius, Vec2(glm::length(around), 0.5f)};
  };
  Surface surface;
  for (int side = 0; side < turning.sides; ++side) surface.Add({{centre, rim(side), rim(side + 1)}, 0, side});
  return surface;
}

Surface Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  // Inset cannot handle edges of no length, so repeated points go first, including a last one that
  // closes the outline.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  if (outline.size() < 3) return {};
  if (!IsClockwise(outline)) std::ranges::reverse(outline);
  const float half = depth / 2;
  // More than half the depth would make the two bevels cross. A depth of 2 with a bevel of 0.5
  // puts the rows at -1, -0.5, 0.5 and 1.
  bevel = std::min(bevel, half);
  const std::vector<Vec2> lid = bevel > 0 ? Inset(outline, bevel) : outline;

  Surface surface;
  const std::array depths{-half, bevel - half, half - bevel, half};
  surface.AddGrid(3, Count(outline), [&](int row, int column) {
    return Vec3((row == 0 || row == 3 ? lid : outline)[column % Count(outline)], depths[row]);
  });
  // Must come before the lids are added, since it marks every face so far as wall. The lids then
  // take band 0 at -z and band 2 at +z.
  for (auto& face : surface.faces) face.band = 1;
  for (const auto [a, b, c] : Triangulate(lid)) {
    surface.Add({{{Vec3(lid[a], -half)}, {Vec3(lid[b], -half)}, {Vec3(lid[c], -half)}}, 0});
    // The reversed order makes this lid face the opposite way.
    surface.Add({{{Vec3(lid[c], half)}, {Vec3(lid[b], half)}, {Vec3(lid[a], half)}}, 2});
  }

  // Measured on the full outline, not the smaller lid, so that the texture runs on over the bevel.
  Vec2 low = outline[0], high = outline[0];
  for (const Vec2& point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  MapFlat(surface, low, high);
  return surface;
}

Surface Box(Vec3 size, float bevel) {
  // Cuts no deeper than half of the shorter side. With a cut of 0 the eight corners coincide in
  // pairs, and Extrusion reduces them to four.
  const float x = size.x / 2, y = size.y / 2, cut = std::min({bevel, x, y});
  return Extrusion({{-x, y - cut},
                    {cut - x, y},
                    {x - cut, y},
                    {x, y - cut},
                    {x, cut - y},
                    {x - cut, -y},
                    {cut - x, -y},
                    {-x, cut - y}},
                   size.z, cut);
}

// The path needs two points or more, or the share along the spine divides by zero. Sections run
// counterclockwise here, unlike the outlines in Extrusion.
Surface Sweep(std::span<const Vec3> path, std::vector<Vec2> section, std::span<const Vec2> sizes, int steps) {
  if (IsClockwise(section)) std::ranges::reverse(section);
  const std::vector<Vec3> spine = Curve(path, steps, false);
  const int last = Count(spine) - 1;

  // The section's x axis is carried along the spine, so that it never twists.
  std::vector<glm::mat2x3> frames;
  Vec3 across(1, 0, 0);
  for (int i = 0; i <= last; ++i) {
    // The direction at a point comes from its two neighbours, which tilts the section halfway at a
    // bend; the ends have one neighbour only. Where these coincide, +y stands in.
    const Vec3 chord = spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)];
    const Vec3 ahead = glm::length(chord) > 0 ? glm::normalize(chord) : Vec3(0, 1, 0);
    // Nearly parallel vectors would leave almost nothing after the projection below. A path along
    // +x therefore starts with +y as its across.
    if (std::abs(glm::dot(across, ahead)) > 0.99f) across = std::abs(ahead.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    across = glm::normalize(across - ahead * glm::dot(across, ahead));
    const Vec2 size = SampleEvenly(sizes, Share(i, last));
    frames.emplace_back(across * size.x, glm::cross(across, ahead) * size.y);
  }

  Surface surface;
  surface.AddGrid(last + 2, Count(section), [&](int row, int column) {
    // The first and last rows shrink to the ends of the spine and so close the tube.
    const int i = std::clamp(row - 1, 0, last);
    const bool isLid = i != row - 1;
    return isLid ? spine[i] : spine[i] + frames[i] * section[column % Count(section)];
  });
  // Gives the lids the band of the segment beside them and counts bands by path segment: three
  // points in 4 steps make 8 rows of wall, in bands 0 and 1.
  for (auto& face : surface.faces) face.band = std::clamp(face.band - 1, 0, last - 1) / steps;
  return surface;
}

Surface Mountain(float radius, float height, int sides, int rings, std::uint32_t seed) {
  constexpr float kGullyDepth = 0.24f;
  constexpr float kSteepening = 1.18f;
  Surface surface;
  surface.AddGrid(rings, sides, [&](int ring, int side) {
    if (ring == rings) return Vec3(0, height, 0);
    // The noise depends on the side, so the last column must reuse the numbers of the first for
    // the seam to close.
    side %= sides;
    const std::uint32_t spur = Noise::Mix(seed, side), point = Noise::Mix(spur, ring);
    const bool isGully = side % 2 != 0;
    // The foot stays at height 0. Elsewhere the shift lies between -0.4 and 0.36 of a ring, too
    // little for a ring to pass the next or the peak.
    const float slide = ring == 0 ? 0 : (isGully ? -0.2f : 0.16f) + 0.2f * Noise::Signed(point, 0);
    const float climb = (static_cast<float>(ring) + slide) / static_cast<float>(rings);
    // The noise from `spur` is the same at every ring, so a whole ridge stands out or draws back
    // together; the noise from `point` roughens it ring by ring.
    const float reach =
        (isGully ? 1 - kGullyDepth : 1) + 0.14f * Noise::Signed(spur, 99) + 0.08f * Noise::Signed(point, 1);
    // Sides shift by at most 0.36 of their spacing, so neighbours cannot swap places.
    const float turn = (static_cast<float>(side) + 0.36f * Noise::Signed(point, 2)) / static_cast<float>(sides);
    const Vec2 around = Heading(360 * turn) * (radius * reach * (1 - climb));
    // The radius shrinks evenly while the height lags behind, which steepens the slope towards the
    // peak: halfway in, it has reached about 0.44 of the height.
    return Vec3(around.x, height * std::pow(climb, kSteepening), around.y);
  });
  surface.Facet();
  return surface;
}

// Runs counterclockwise from (1, 0) without repeating that point at the end.
std::vector<Vec2> Circle(int sides) {
  std::vector<Vec2> points;
  for (int side = 0; side < sides; ++side) points.push_back(Heading(360 * Share(side, sides)));
  return points;
}

std::vector<Vec3> Curve(std::span<const Vec3> points, int steps, bool closed) {
  return CatmullRom(points, steps, closed);
}
std::vector<Vec2> Curve(std::span<const Vec2> points, int steps, bool closed) {
  return CatmullRom(points, steps, closed);
}

}  // namespace Shapes
