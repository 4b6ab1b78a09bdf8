#pragma once

#include <deque>

#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// A soft-edged ribbon along the way that its object has come. It begins anew when enabled or given another parent.
class Trail final : public Renderer {
 public:
  void Clear() { m_marks.clear(); }

  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View& view) override;
  Mat4 Placement() const override { return Mat4(1); }

  float lifetime = 0.4f;
  Vec2 width{0.2f, 0};  // at the head and at the tail
  Gradient color;       // from head to tail
  bool additive = false;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void OnEnable() override;
  void OnParentChanged() override { Clear(); }
  void OnLateUpdate() override;
  Material DefaultMaterial() const override { return Material(additive ? "Additive" : "Transparent"); }

  std::deque<Mark> m_marks;  // the newest first
  Mesh m_mesh;

  COMPONENT(Trail, Renderer, lifetime, width, color, additive);
};
