#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// A flag, held along the edge that runs down from its object. It streams along the acceleration, in the world's
// axes, and droops when that is weak. Its waves are drawn and not simulated, so a step costs next to nothing.
class Cloth final : public Renderer {
 public:
  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View& view) override;
  bool JoinsOthers() const override { return true; }

  Vec3 externalAcceleration;
  Vec3 randomAcceleration;  // gusts, which deepen the waves
  Vec2 size{2, 1};
  float taper = 0;  // 1 makes a pennant
  Gradient color;   // from the pole outward

 private:
  void OnLateUpdate() override;
  Material DefaultMaterial() const override;

  Vec3 PointAt(Vec2 uv) const;

  Mesh m_mesh;
  float m_bearing = 90;
  float m_lift = 0;  // 0 hangs, 1 stands straight out
  float m_gust = 0;
  float m_wave = 0;
  bool m_isSettled = false;

  COMPONENT(Cloth, Renderer, externalAcceleration, randomAcceleration, size, taper, color);
};
