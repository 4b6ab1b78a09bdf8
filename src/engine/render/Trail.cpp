/*
 * Records where the object has been and turns those marks into a ribbon that faces the camera. The
 * marks hold world positions, and the one mesh is refilled on each call of Geometry, so a result
 * lasts only until the next.
 */
#include "engine/render/Trail.h"

#include "engine/render/View.h"
#include "engine/scene/Time.h"

void Trail::OnEnable() {
  Super::OnEnable();
  Clear();
}

void Trail::OnLateUpdate() {
  const Vec3 position = Node().Position();
  // An object at rest adds no mark until its last one has expired, so after a lifetime it has one
  // mark at most and no ribbon.
  if (m_marks.empty() || m_marks.front().position != position) m_marks.push_front({position, Time::Now()});
  while (!m_marks.empty() && Time::Now() - m_marks.back().time > lifetime) m_marks.pop_back();
}

Bounds Trail::WorldBounds() const {
  const float reach = std::max(width.x, width.y);
  Bounds bounds;
  for (const Mark& mark : m_marks) bounds.Add(Bounds{mark.position - reach, mark.position + reach});
  return bounds;
}

const Mesh* Trail::Geometry(const View& view) {
  const int last = static_cast<int>(m_marks.size()) - 1;
  if (last < 1) return nullptr;
  MeshData data;
  for (int i = 0; i <= last; ++i) {
    const Vec3 position = m_marks[i].position;
    const float age = (Time::Now() - m_marks[i].time) / lifetime;
    // An end mark stands in for the neighbour it lacks: with two marks, both get mark 0 minus mark
    // 1.
    const Vec3 along = m_marks[std::max(i - 1, 0)].position - m_marks[std::min(i + 1, last)].position;
    const Vec3 across = Math::Normalized(glm::cross(Math::Normalized(along), position - view.eye)) *
                        Math::Lerp(width.x, width.y, age) / 2.f;
    const Color tint = color.At(age);
    for (const float side : {-1.f, 0.f, 1.f}) {
      data.vertices.push_back({.position = position + across * side,
                               .uv = {age, (side + 1) / 2},
                               .color = Color32::From(side == 0 ? tint : tint.WithAlpha(0))});
    }
  }
  data.JoinGrid(last, 2);
  m_mesh.SetData(std::move(data));
  return &m_mesh;
}
