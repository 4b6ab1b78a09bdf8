/*
 * Turns the faces of a Surface into an indexed triangle mesh, working out colour, normal and
 * finish at each corner. Apply measures the bounds first, because gradients and sway depend on a
 * corner's place within the whole shape. If smoothing is on, it also gathers the face normals
 * before any corner is shaded. Each face is then cut into triangles, and the welder shares the
 * vertices that come out identical.
 */
#include "engine/render/shapes/Paint.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/shapes/Noise.h"
#include "engine/render/shapes/Surface.h"

namespace {

// The face normals that meet at each point of a surface.
class CornerNormals {
 public:
  explicit CornerNormals(const Surface& surface) {
    for (const auto& face : surface.faces) {
      for (const auto& corner : face.corners) m_normals[Noise::KeyOf(corner.position)].push_back(face.Normal());
    }
  }

  // Sums the normals within the angle of `own`: at 30 degrees, a face tilted by 20 is blended in
  // and one tilted by 40 keeps its hard edge. The small share of `own` gives the sum a direction
  // even if nothing qualifies. The point must be a corner of the surface given to the constructor,
  // or at() throws.
  Vec3 Blend(Vec3 point, Vec3 own, float withinDegrees) const {
    const float leastAgreement = std::cos(glm::radians(withinDegrees));
    Vec3 sum = own * 1e-4f;
    for (const Vec3& other : m_normals.at(Noise::KeyOf(point))) {
      if (glm::dot(own, other) >= leastAgreement) sum += other;
    }
    return glm::normalize(sum);
  }

 private:
  std::unordered_map<uint32_t, std::vector<Vec3>> m_normals;
};

// Adds vertices to a mesh, each distinct one once.
class Welder {
 public:
  explicit Welder(MeshData& mesh) : m_mesh(mesh) {}

  // The key only narrows the search; the whole vertex is compared, so corners at one place with
  // different normals or colours stay separate.
  uint32_t IndexOf(const Vertex& vertex) {
    std::vector<uint32_t>& here = m_indices[Noise::KeyOf(vertex.position)];
    const auto same = std::ranges::find(here, vertex, [&](uint32_t index) { return m_mesh.vertices[index]; });
    if (same != here.end()) return *same;
    m_mesh.vertices.push_back(vertex);
    return here.emplace_back(m_mesh.vertices.size() - 1);
  }

 private:
  MeshData& m_mesh;
  std::unordered_map<uint32_t, std::vector<uint32_t>> m_indices;
};

float ShareAlong(Paint::Axis axis, const Surface::Point& point, const Bounds& bounds) {
  // The lower limit avoids dividing by zero on a flat shape, whose share across its thickness is
  // then 0.
  const Vec3 share = (point.position - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f));
  switch (axis) {
    case Paint::Axis::x: return share.x;
    case Paint::Axis::y: return share.y;
    case Paint::Axis::z: return share.z;
    case Paint::Axis::u: return point.uv.x;
    case Paint::Axis::v: return point.uv.y;
    case Paint::Axis::radius: break;
  }
  // Measured from the origin, not from the middle of the bounds: x from -1 to 3 gives a reach of
  // 3.
  const Vec3 reach = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
  return glm::length(point.position) / std::max({reach.x, reach.y, reach.z});
}

// Wraps round, so index 4 of three colours gives the second. The index must not be negative.
Color Cycle(const std::vector<Color>& colors, int index) {
  return colors.empty() ? Color() : colors[static_cast<size_t>(index) % colors.size()];
}

Color Grey(float level) { return {level, level, level, 1}; }

}  // namespace

MeshData Paint::Apply(const Surface& surface) const {
  Bounds bounds;
  for (const auto& face : surface.faces) {
    for (const auto& corner : face.corners) bounds.Add(corner.position);
  }
  const std::optional<CornerNormals> rounded = smooth > 0 ? std::optional(CornerNormals(surface)) : std::nullopt;

  MeshData mesh;
  Welder welder(mesh);
  for (uint32_t faceIndex = 0; const auto& face : surface.faces) {
    const Vec3 flat = face.Normal();
    const Color tint =
        Cycle(bands, face.band) * Cycle(sectors, face.sector) * Grey(1 + vary * Noise::Signed(seed, faceIndex++));
    const auto add = [&](const Surface::Point& corner) {
      const float patch = mottle > 0 ? 1 + mottle * Noise::Smooth(seed, corner.position / mottleSize) : 1;
      const Color32 finish = Color32::From({glow, gloss, sway * ShareAlong(Axis::y, corner, bounds), haze});
      mesh.indices.push_back(welder.IndexOf({
          .position = corner.position,
          .normal = normal.value_or(rounded ? rounded->Blend(corner.position, flat, smooth) : flat),
          .uv = corner.uv,
          .color = Color32::From(color.At(ShareAlong(along, corner, bounds)) * tint * Grey(patch)),
          .finish = {finish.r, finish.g, finish.b, finish.a},
      }));
    };
    // Fans out from the first corner: four corners give 0 1 2 and 0 2 3. Fewer than three give
    // nothing.
    for (size_t i = 2; i < face.corners.size(); ++i) {
      for (const size_t corner : {size_t{0}, i - 1, i}) add(face.corners[corner]);
    }
  }
  return mesh;
}
