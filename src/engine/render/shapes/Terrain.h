#pragma once

#include "engine/render/shapes/Surface.h"

// Rolling ground around a level place. Rectangles lie in the xz plane.
class Terrain {
 public:
  struct Plan {
    Rect area;
    glm::ivec2 cells{16, 16};
    float hills = 0;  // the greatest height
    float hillSize = 60;
    Rect level;       // stays at height 0
    float ramp = 40;  // the hills reach their height this far from it
    uint32_t seed = 0;
  };

  explicit Terrain(const Plan& plan);

  const Surface& Facets() const { return m_facets; }
  // On the facets themselves, so that nothing floats.
  float HeightAt(Vec2 place) const;

 private:
  Plan m_plan;
  Surface m_facets;
};
