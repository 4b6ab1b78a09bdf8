/*
 * Shapes a waving flag from a formula. Each late update eases bearing, lift and gust toward the
 * current accelerations and advances the wave; Geometry then samples PointAt over a small grid and
 * refills the one mesh it returns.
 */
#include "engine/render/Cloth.h"

#include "engine/scene/Time.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 2;
constexpr float kHalfLiftAcceleration = 6;
constexpr float kHalfGustAcceleration = 30;
constexpr float kDeepestDroop = 62;  // degrees
constexpr float kResponse = 3;       // a second

float Saturate(float value, float half) { return value / (value + half); }

}  // namespace

Bounds Cloth::WorldBounds() const {
  const float reach = size.x + size.y;
  return Bounds{Vec3(-reach), Vec3(reach)}.Transformed(Node().WorldMatrix());
}

void Cloth::OnLateUpdate() {
  const Vec3 wind = glm::conjugate(Node().Rotation()) * externalAcceleration;
  // The first update takes a full step, so a new flag starts in its wind's pose instead of
  // swinging into it.
  const float follow = std::exchange(m_isSettled, true) ? kResponse * Time::Delta() : 1;
  // Without a sideways part the wind has no bearing, so the last one stays.
  if (wind.x != 0 || wind.z != 0) {
    m_bearing += Math::DeltaAngle(m_bearing, glm::degrees(std::atan2(wind.x, wind.z))) * Math::Clamp01(follow);
  }
  m_lift = Math::Lerp(m_lift, Saturate(glm::length(wind), kHalfLiftAcceleration), follow);
  m_gust = Math::Lerp(m_gust, Saturate(glm::length(randomAcceleration), kHalfGustAcceleration), follow);
  // The phase is summed step by step, so a change of lift alters the speed without making the
  // waves jump.
  m_wave += Math::Lerp(1.5f, 11.f, m_lift * m_lift) * Time::Delta();
}

Material Cloth::DefaultMaterial() const {
  Material material;
  material.isTwoSided = true;
  return material;
}

Vec3 Cloth::PointAt(Vec2 uv) const {
  const Vec3 out(std::sin(glm::radians(m_bearing)), 0, std::cos(glm::radians(m_bearing)));
  const float droop = glm::radians(kDeepestDroop * (1 - m_lift)) * (0.6f + 0.4f * uv.x);
  // The position sets flags in different places out of step with each other.
  const float phase = uv.x * 7.5f + uv.y * 1.2f - m_wave + Node().Position().x + Node().Position().z;
  // The root is 0 at the pole, so that edge stays still.
  const float swing = size.x * std::sqrt(uv.x) * (0.07f + 0.06f * m_gust);
  return (out * std::cos(droop) - kUp * std::sin(droop)) * size.x * uv.x +
         kUp * size.y * ((uv.y - 0.5f) * (1 - taper * uv.x) - 0.5f) +
         (glm::cross(kUp, out) * std::sin(phase) + kUp * std::cos(phase) * 0.4f * m_lift) * swing;
}

const Mesh* Cloth::Geometry(const View&) {
  constexpr float kNudge = 0.01f;
  constexpr Finish kTranslucentWeave{.glow = 150, .haze = 140};
  MeshData data;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
      const Vec3 point = PointAt(uv);
      const Vec3 normal = glm::normalize(glm::cross(kUp, PointAt(uv + Vec2(kNudge, 0)) - point));
      data.vertices.push_back({point, normal, uv, Color32::From(color.At(uv.x)), kTranslucentWeave});
    }
  }
  data.JoinGrid(kRows, kColumns);
  m_mesh.SetData(std::move(data));
  return &m_mesh;
}
