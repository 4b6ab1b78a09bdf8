/*
 * Builds a height field as a grid of triangles and answers height queries from those same
 * triangles. The constructor fixes the face order, two triangles for each cell and row by row, and
 * HeightAt finds its cell by that order.
 */
#include "engine/render/shapes/Terrain.h"

#include "engine/render/shapes/Noise.h"

Terrain::Terrain(const Plan& plan) : m_plan(plan) {
  m_facets.AddGrid(plan.cells.y, plan.cells.x, [&](int row, int column) {
    const Vec2 place = plan.area.Min() + plan.area.Size() * Vec2(column, row) / Vec2(plan.cells);
    // Distance to the nearest point of the level rectangle, 0 inside it. With a ramp of 40, a
    // place 20 away gets half the rise.
    const float outside = glm::distance(place, glm::clamp(place, plan.level.Min(), plan.level.Max()));
    // A level rectangle without width means there is none, and the hills stand everywhere at full
    // rise.
    const float rise = plan.level.width > 0 ? glm::smoothstep(0.f, plan.ramp, outside) : 1;
    const float roll = 0.55f + 0.45f * Noise::Smooth(plan.seed, Vec3(place / plan.hillSize, 0));
    return Vec3(place.x, plan.hills * rise * roll, place.y);
  });
  m_facets.Facet();
}

float Terrain::HeightAt(Vec2 place) const {
  place = glm::clamp(place, m_plan.area.Min(), m_plan.area.Max());
  const Vec2 inCells = (place - m_plan.area.Min()) / m_plan.area.Size() * Vec2(m_plan.cells);
  // A place on the far edge gives 16.0 in a grid of 16, which would be one cell too many.
  const glm::ivec2 cell = glm::min(glm::ivec2(inCells), m_plan.cells - 1);
  // In a grid 16 wide, column 3 of row 2 starts at face 2 * (2 * 16 + 3) = 70. A grid cell that
  // lost a face would shift all later ones.
  const Surface::Face* pair = &m_facets.faces.at(2 * (cell.y * m_plan.cells.x + cell.x));

  // The cell's two triangles share the edge from the first one's first corner to its last.
  const Vec3 from = pair->corners[0].position, edge = pair->corners[2].position - from;
  const bool isInFirst = edge.x * (place.y - from.z) - edge.z * (place.x - from.x) >= 0;
  const Vec3 normal = pair[isInFirst ? 0 : 1].Normal();
  // Solves the triangle's plane equation for y.
  return from.y - (normal.x * (place.x - from.x) + normal.z * (place.y - from.z)) / normal.y;
}
