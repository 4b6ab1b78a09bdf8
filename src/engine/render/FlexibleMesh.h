#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

// A mesh whose limbs bend to follow their tips, which are children of its object. A clip may move the tips, or else
// only the object that pulls them.
class FlexibleMesh final : public MeshRenderer {
 public:
  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View& view) override;

  std::vector<Ref<SceneObject>> tips;
  float rigid = 0;  // nothing bends within this distance of the origin
  OptionalRef<SceneObject> pulledBy;
  float give = 0.3f;  // the share of the pull by which the tips follow it

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  std::vector<Vec3> TipPositions() const;

  std::vector<Vec3> m_restingTips;
  std::vector<Vec3> m_bentTips;
  Vec3 m_restingPull;
  Mesh m_bent;

  COMPONENT(FlexibleMesh, MeshRenderer, tips, rigid, pulledBy, give);
};
