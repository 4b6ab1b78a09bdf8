/*
 * Bends a mesh toward its moved tips. The resting pose is recorded at creation, the late update
 * may swing the tips after the pulling object, and Geometry compares the tips with that pose to
 * choose the shared mesh or a bent copy.
 */
#include "engine/render/FlexibleMesh.h"

void FlexibleMesh::OnCreate() {
  m_restingTips = TipPositions();
  if (pulledBy) m_restingPull = pulledBy->LocalPosition();
}

void FlexibleMesh::OnLateUpdate() {
  if (!pulledBy) return;
  const Vec3 pull = (pulledBy->LocalPosition() - m_restingPull) * give;
  for (size_t i = 0; i < m_restingTips.size(); ++i) {
    // A pulled tip turns about the origin at its resting length. Without pull the exact resting
    // position is put back, as rounding would fail the equality test in Geometry.
    tips[i]->SetLocalPosition(
        pull == Vec3(0) ? m_restingTips[i] : Math::Normalized(m_restingTips[i] + pull) * glm::length(m_restingTips[i]));
  }
}

std::vector<Vec3> FlexibleMesh::TipPositions() const {
  std::vector<Vec3> positions;
  for (const Ref<SceneObject>& tip : tips) positions.push_back(tip->LocalPosition());
  return positions;
}

Bounds FlexibleMesh::WorldBounds() const {
  Bounds bounds = Super::WorldBounds();
  for (const Ref<SceneObject>& tip : tips) bounds.Add(tip->Position());
  return bounds;
}

const Mesh* FlexibleMesh::Geometry(const View&) {
  const std::vector<Vec3> now = TipPositions();
  if (!mesh || now == m_restingTips) return mesh.get();
  // Unmoved tips since the last bend reuse its result.
  if (now == m_bentTips) return &m_bent;

  MeshData data = mesh->Data();
  for (Vertex& vertex : data.vertices) {
    const Vec3 resting = vertex.position;
    for (size_t i = 0; i < m_restingTips.size(); ++i) {
      const float length = glm::length(m_restingTips[i]);
      // With a length of 2 and `rigid` 0.5, a vertex 1.25 along the limb gets 0.5, and so a
      // quarter of the tip's movement.
      const float out = std::max((glm::dot(resting, m_restingTips[i]) / length - rigid) / (length - rigid), 0.f);
      vertex.position += (now[i] - m_restingTips[i]) * out * out;
    }
  }
  m_bent.SetData(std::move(data));
  m_bentTips = now;
  return &m_bent;
}
