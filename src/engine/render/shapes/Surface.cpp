/*
 * Builds up a shape's faces and reshapes them in place. AddGrid and Facet pass their faces through
 * Add, which filters out degenerate ones, so `faces` receives polygons with area from them.
 * Roughen comes after that filter and moves corners directly.
 */
#include "engine/render/shapes/Surface.h"

#include <algorithm>
#include <utility>

#include "engine/render/shapes/Noise.h"

namespace {

constexpr float kSamePoint = 1e-5f;

// Sums the cross products of a fan from corner 0. The result points along the normal and is twice
// as long as the area.
Vec3 AreaVector(const Surface::Face& face) {
  const Vec3 first = face.corners[0].position;
  Vec3 sum(0);
  for (std::size_t i = 2; i < face.corners.size(); ++i) {
    sum += glm::cross(face.corners[i - 1].position - first, face.corners[i].position - first);
  }
  return sum;
}

bool Coincide(const Surface::Point& a, const Surface::Point& b) {
  return glm::distance(a.position, b.position) < kSamePoint;
}

}  // namespace

Vec3 Surface::Face::Normal() const {
  const Vec3 area = AreaVector(*this);
  return glm::length(area) > 0 ? glm::normalize(area) : Vec3(0, 1, 0);
}

void Surface::Add(Face face) {
  auto& corners = face.corners;
  corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
  // std::unique compares neighbours only, so a last corner that closes the loop onto the first is
  // dropped here.
  if (corners.size() > 1 && Coincide(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() >= 3 && glm::length(AreaVector(face)) > 0) faces.push_back(std::move(face));
}

void Surface::AddGrid(int rows, int columns, const std::function<Vec3(int, int)>& positionAt) {
  // Inner points are computed once for each quad that touches them, so positionAt must give the
  // same answer each time or gaps open.
  const auto point = [&](int row, int column) {
    return Point{positionAt(row, column), Vec2(column, row) / Vec2(columns, rows)};
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Add({{point(row, column), point(row + 1, column), point(row + 1, column + 1), point(row, column + 1)},
           row,
           column});
    }
  }
}

void Surface::Facet() {
  // The old list is moved out first, because Add appends to `faces` during the loop.
  for (Face& face : std::exchange(faces, {})) {
    // Alternate diagonals, or the whole surface looks combed one way.
    if ((face.band + face.sector) % 2 != 0) std::ranges::rotate(face.corners, face.corners.begin() + 1);
    // A quad 0123 becomes 012 and 023; turned by one corner it becomes 123 and 130, with the
    // winding kept.
    for (std::size_t i = 2; i < face.corners.size(); ++i) {
      Add({{face.corners[0], face.corners[i - 1], face.corners[i]}, face.band, face.sector});
    }
  }
}

void Surface::Roughen(Vec3 amount, std::uint32_t seed) {
  for (Face& face : faces) {
    for (Point& corner : face.corners) {
      // The key depends on the seed and position, not on the face, so copies of a point in
      // neighbouring faces move together.
      const std::uint32_t key = Noise::Mix(seed, Noise::KeyOf(corner.position));
      corner.position += amount * Vec3(Noise::Signed(key, 0), Noise::Signed(key, 1), Noise::Signed(key, 2));
    }
  }
}
