#pragma once

#include <optional>

#include "engine/render/Gradient.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshData.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

// The sky, light and haze of a scene. The one enabled last holds. Directions are "bearing elevation" in degrees, with
// bearing 0 downrange and 90 to the right.
class Atmosphere final : public Component {
 public:
  // Null when the scene has none.
  static const Atmosphere* Current();

  struct SkySheet {
    MeshData mesh;
    int revision = 0;  // new whenever the mesh is worked out again, by any atmosphere
  };

  Lighting Light() const;
  // An opaque sheet that just fills the view, reaching a little past each edge, and the sun's disc. It is worked out
  // again only when the view or the sky has changed since the last call.
  const SkySheet& Sky(const View& view) const;

  Gradient sky = Color::Rgb(0x8CC8F0);  // from the horizon to the zenith
  Vec2 sun{-8, 12};                     // where it shows; the light may come from a kinder side
  float sunSize = 0;                    // radius in degrees
  Color sunColor = Color::Rgb(0xFFFCEB);
  Color sunGlow{1, 0.95f, 0.75f, 0};
  float sunGlowSize = 10;
  Vec2 light{-124, 41};
  Color sunLight = Lighting().sunLight;
  Color skyLight = Lighting().skyLight;
  Color groundLight = Lighting().groundLight;
  Color haze = Lighting().haze;
  float hazeStart = Lighting().hazeStart;
  float hazeDepth = Lighting().hazeDepth;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // What the sky's mesh is made from.
  struct SkyMakings {
    Vec3 eye, forward, right, up;
    Vec2 spread;
    Gradient sky;
    Vec2 sun;
    float sunSize;
    Color sunColor, sunGlow;
    float sunGlowSize;

    bool operator==(const SkyMakings&) const = default;
  };

  MeshData MakeSky(const View& view) const;
  Color SkyColor(Vec3 direction) const;
  void AddSun(MeshData& mesh, const View& view) const;

  mutable std::optional<SkyMakings> m_skyMadeFrom;
  mutable SkySheet m_sky;

  COMPONENT(Atmosphere, Component, sky, sun, sunSize, sunColor, sunGlow, sunGlowSize, light, sunLight, skyLight,
            groundLight, haze, hazeStart, hazeDepth);
};
