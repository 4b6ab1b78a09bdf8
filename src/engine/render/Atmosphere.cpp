#include "engine/render/Atmosphere.h"

#include "engine/scene/Roster.h"

namespace {

// Its corners are coloured by their direction and the colour is blended between them, so the grid needs only to be
// fine enough for the sun's glow: at 16 by 8 it is 256 triangles instead of 576, each as large as a few tiles of the
// picture and so twice as dear to a software renderer as one of the scenery's, and the sky looks the same.
constexpr int kSkyRows = 16;
constexpr int kSkyColumns = 8;
constexpr int kSunSides = 32;
constexpr float kSkyDistance = 100;  // any will do: the shader puts the sky behind everything

}  // namespace

const Atmosphere* Atmosphere::Current() {
  const auto& all = Roster<Atmosphere>::Members();
  return all.empty() ? nullptr : all.back();
}

Lighting Atmosphere::Light() const {
  return {Bearing(light) * kForward, sunLight, skyLight, groundLight, haze, hazeStart, hazeDepth};
}

const Atmosphere::SkySheet& Atmosphere::Sky(const View& view) const {
  static int revisions = 0;
  const SkyMakings makings{view.eye, view.forward, view.right, view.up, view.spread, sky,
                           sun,      sunSize,      sunColor,   sunGlow, sunGlowSize};
  if (m_skyMadeFrom != makings) {
    m_sky = {MakeSky(view), ++revisions};
    m_skyMadeFrom = makings;
  }
  return m_sky;
}

MeshData Atmosphere::MakeSky(const View& view) const {
  constexpr float kOverscan = 1.01f;
  MeshData mesh;
  for (int row = 0; row <= kSkyRows; ++row) {
    for (int column = 0; column <= kSkyColumns; ++column) {
      const Vec2 place = (Vec2(column, row) / Vec2(kSkyColumns, kSkyRows) * 2.f - 1.f) * view.spread * kOverscan;
      const Vec3 ray = view.forward + view.right * place.x + view.up * place.y;
      mesh.vertices.push_back(
          {.position = view.eye + ray * kSkyDistance, .color = Color32::From(SkyColor(glm::normalize(ray)))});
    }
  }
  mesh.JoinGrid(kSkyRows, kSkyColumns);
  if (sunSize > 0) AddSun(mesh, view);
  return mesh;
}

Color Atmosphere::SkyColor(Vec3 direction) const {
  const float elevation = 1 - Math::Angle(direction, kUp) / 90;
  const float fromSun = Math::Angle(direction, Bearing(sun) * kForward) / sunGlowSize;
  return Math::Lerp(sky.At(elevation), sunGlow, sunGlow.a * std::exp2(-fromSun * fromSun)).WithAlpha(1);
}

void Atmosphere::AddSun(MeshData& mesh, const View& view) const {
  struct Ring {
    float radius, alpha;
  };
  constexpr Ring kRings[] = {{0, 0.99f}, {0.98f, 0.99f}, {1.04f, 0.4f}, {1.5f, 0.14f}, {2.4f, 0}};
  const Quat facing = Bearing(sun);
  for (const Ring& ring : kRings) {
    for (int side = 0; side <= kSunSides; ++side) {
      const float turn = glm::two_pi<float>() * static_cast<float>(side) / kSunSides;
      const Vec2 offset = Vec2(std::cos(turn), std::sin(turn)) * ring.radius * glm::radians(sunSize);
      mesh.vertices.push_back({.position = view.eye + facing * Vec3(offset, 1) * kSkyDistance,
                               .color = Color32::From(sunColor.WithAlpha(ring.alpha))});
    }
  }
  mesh.JoinGrid(std::ssize(kRings) - 1, kSunSides);
}

void Atmosphere::OnEnable() { Roster<Atmosphere>::Join(*this); }

void Atmosphere::OnDisable() { Roster<Atmosphere>::Leave(*this); }
