#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/shapes/Surface.h"

// The forms that models are made of. docs/models.md shows how a data file asks for each.
namespace Shapes {

struct Turning {
  int sides = 12;
  float arc = 360;  // degrees
  float star = 0;   // every other side is drawn in by this share of its radius
};

// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis.
Surface Lathe(std::span<const Vec2> profile, const Turning& turning);

Surface Sphere(float radius, int rings, const Turning& turning);
Surface Torus(float radius, float thickness, int rings, const Turning& turning);

// Flat concentric bands between rising radii, facing -z.
Surface Ring(std::span<const float> radii, const Turning& turning);

// One fan over the outline of a ring, facing -z. Its u runs from 0 at the centre to 1 at the rim, so that a strip of
// a picture across the radius paints the same bands as a ring of that many sides, in a fraction of the triangles.
Surface Disc(float radius, const Turning& turning);

// Thickens an outline in the xy plane, concave or not, about z = 0. Bands: 0 front, 1 rim, 2 back.
Surface Extrusion(std::vector<Vec2> outline, float depth, float bevel);

Surface Box(Vec3 size, float bevel);

// Draws a section along a path and closes both ends. `sizes` scale the section and are spread evenly over the path;
// each stretch of the path is one band, cut into `steps` curved pieces.
Surface Sweep(std::span<const Vec3> path, std::vector<Vec2> section, std::span<const Vec2> sizes, int steps);

// A peak with spurs and gullies. Its bands, from the foot up, meet in jagged lines.
Surface Mountain(float radius, float height, int sides, int rings, std::uint32_t seed);

std::vector<Vec2> Circle(int sides);

// A curve through the points, with `steps` pieces from each to the next.
std::vector<Vec3> Curve(std::span<const Vec3> points, int steps, bool closed);
std::vector<Vec2> Curve(std::span<const Vec2> points, int steps, bool closed);

}  // namespace Shapes
