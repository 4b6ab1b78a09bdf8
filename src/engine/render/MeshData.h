#pragma once

#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "engine/render/Image.h"

// How a surface answers to light, air and wind, each from 0 to 255.
struct Finish {
  uint8_t glow = 0;    // shows its own colour whatever the light
  uint8_t gloss = 0;   // catches a highlight
  uint8_t sway = 0;    // moves in the breeze
  uint8_t haze = 255;  // fades with distance

  bool operator==(const Finish&) const = default;
};

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec2 uv;  // (0, 0) is the bottom left of a texture
  Color32 color;
  Finish finish;

  bool operator==(const Vertex&) const = default;
};

// Triangles, clockwise as seen from the front.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Append(const MeshData& other, const Mat4& transform = Mat4(1));
  // Joins the last (rows + 1) x (columns + 1) vertices, listed row by row, facing along cross(down a column, along a
  // row).
  void JoinGrid(int rows, int columns);
  Bounds ComputeBounds() const;
};
