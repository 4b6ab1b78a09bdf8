#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Math.h"

// The bare form of one shape, before it is painted and shaded. Faces run clockwise as seen from outside.
struct Surface {
  struct Point {
    Vec3 position{0};
    Vec2 uv{0};
  };

  struct Face {
    std::vector<Point> corners;  // convex
    int band = 0;                // which step of the profile or path it belongs to
    int sector = 0;              // which step around or across

    Vec3 Normal() const;
  };

  // Drops repeated corners, and the face itself if that leaves no area.
  void Add(Face face);

  // Joins (rows + 1) x (columns + 1) points into quads that face along cross(row direction, column direction).
  void AddGrid(int rows, int columns, const std::function<Vec3(int row, int column)>& positionAt);

  // Cuts every face into triangles, which then catch the light one by one.
  void Facet();

  // Moves each point at random, by up to `amount` along each axis.
  void Roughen(Vec3 amount, std::uint32_t seed);

  std::vector<Face> faces;
};
