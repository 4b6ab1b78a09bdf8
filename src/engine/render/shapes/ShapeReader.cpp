/*
 * Reads the attributes of a shape element and passes them to the matching generator in Shapes, or
 * builds the simplest surfaces itself. Find picks a row of the table by tag, and the row's
 * function then does the reading. Values that break a generator's needs, such as too few points or
 * too many divisions, are refused here, before any geometry is made. The readers share one
 * signature so that they fit the table, though only the mountain uses the seed.
 */
#include "engine/render/shapes/ShapeReader.h"

#include <algorithm>
#include <array>

#include "engine/render/shapes/ReadList.h"
#include "engine/render/shapes/Shapes.h"

namespace {

// The fallback must itself lie between `least` and the maximum: the failure path dereferences the
// attribute's text, which exists only if the bad value came from the element.
int Divisions(const DataNode& element, std::string_view attribute, int fallback, int least) {
  constexpr int kMost = 512;
  const int value = element.Get(attribute, fallback);
  if (value < least || value > kMost) element.FailValue(attribute, *element.Find(attribute));
  return value;
}

Shapes::Turning ReadTurning(const DataNode& element, int sides = 12) {
  return {Divisions(element, "sides", sides, 2), element.Get("arc", 360.f), element.Get("star", 0.f)};
}

// With one step the curve is just the listed points. A closed outline needs three of them to
// enclose an area, an open one two to make a span.
std::vector<Vec2> ReadCurve(const DataNode& element, std::string_view attribute, bool closed) {
  return Shapes::Curve(ReadList<Vec2>(element, attribute, closed ? 3 : 2), Divisions(element, "steps", 1, 1), closed);
}

Surface ReadLathe(const DataNode& element, uint32_t) {
  Surface surface = Shapes::Lathe(ReadCurve(element, "profile", false), ReadTurning(element));
  // Bands count the segments of the profile as written, not the finer rows of the curve: with 4
  // steps, rows 0 to 3 become band 0 and rows 4 to 7 band 1. ReadCurve has to run first, as it
  // refuses a `steps` below 1 that would divide by zero here.
  for (auto& face : surface.faces) face.band /= element.Get("steps", 1);
  return surface;
}

Surface ReadCylinder(const DataNode& element, uint32_t) {
  const float radius = element.Require<float>("radius"), height = element.Require<float>("height");
  // Starts and ends on the axis, which closes the foot and the top. A `top` of 0 makes a cone, and
  // the foot stands at y = 0.
  const std::array<Vec2, 4> profile{{{0, 0}, {radius, 0}, {element.Get("top", radius), height}, {0, height}}};
  return Shapes::Lathe(profile, ReadTurning(element));
}

Surface ReadSphere(const DataNode& element, uint32_t) {
  // Two rings are the least that put a point between the poles; with one, the whole profile would
  // lie on the axis.
  return Shapes::Sphere(element.Get("radius", 1.f), Divisions(element, "rings", 6, 2), ReadTurning(element));
}

Surface ReadTorus(const DataNode& element, uint32_t) {
  return Shapes::Torus(element.Require<float>("radius"), element.Require<float>("thickness"),
                       Divisions(element, "rings", 6, 3), ReadTurning(element, 24));
}

Surface ReadRing(const DataNode& element, uint32_t) {
  const std::vector<float> radii = ReadList<float>(element, "radii", 2);
  // Shapes::Ring takes the last radius as the outermost when it lays out the texture. Equal
  // neighbours pass this check.
  if (!std::ranges::is_sorted(radii)) element.Fail("the radii must rise");
  return Shapes::Ring(radii, ReadTurning(element, 48));
}

Surface ReadDisc(const DataNode& element, uint32_t) {
  return Shapes::Disc(element.Require<float>("radius"), ReadTurning(element, 48));
}

Surface ReadBox(const DataNode& element, uint32_t) {
  return Shapes::Box(element.Require<Vec3>("size"), element.Get("bevel", 0.f));
}

Surface ReadQuad(const DataNode& element, uint32_t) {
  const Vec2 size = element.Require<Vec2>("size");
  Surface surface;
  // Centres the quad on the origin: a size of 4 by 2 runs from (-2, -1) to (2, 1).
  surface.AddGrid(1, 1, [&](int row, int column) { return Vec3((Vec2(column, row) - 0.5f) * size, 0); });
  return surface;
}

// Paint::Apply fans the face from its first point, so the points should run round a flat, convex
// outline. Their x and y serve as texture coordinates unscaled.
Surface ReadPolygon(const DataNode& element, uint32_t) {
  Surface::Face face;
  for (const Vec3& point : ReadList<Vec3>(element, "points", 3)) face.corners.push_back({point, Vec2(point)});
  Surface surface;
  surface.Add(std::move(face));
  return surface;
}

Surface ReadExtrusion(const DataNode& element, uint32_t) {
  return Shapes::Extrusion(ReadCurve(element, "outline", true), element.Get("depth", 0.f), element.Get("bevel", 0.f));
}

Surface ReadSweep(const DataNode& element, uint32_t) {
  return Shapes::Sweep(ReadList<Vec3>(element, "path", 2),
                       element.Find("section") ? ReadList<Vec2>(element, "section", 3)
                                               : Shapes::Circle(Divisions(element, "sides", 8, 3)),
                       element.Find("radius") ? ReadList<Vec2>(element, "radius", 1) : std::vector{Vec2(1)},
                       Divisions(element, "steps", 1, 1));
}

Surface ReadMountain(const DataNode& element, uint32_t seed) {
  return Shapes::Mountain(element.Require<float>("radius"), element.Require<float>("height"),
                          Divisions(element, "sides", 12, 4), Divisions(element, "rings", 4, 1), seed);
}

// A new shape needs a reader and a row here, and the second string has to name the attributes that
// its reader takes.
constexpr ShapeReader kReaders[] = {
    {"Lathe", "profile steps sides arc star", ReadLathe},
    {"Cylinder", "radius height top sides arc star", ReadCylinder},
    {"Sphere", "radius rings sides arc star", ReadSphere},
    {"Torus", "radius thickness rings sides arc", ReadTorus},
    {"Ring", "radii sides arc star", ReadRing},
    {"Disc", "radius sides arc star", ReadDisc},
    {"Box", "size bevel", ReadBox},
    {"Quad", "size", ReadQuad},
    {"Polygon", "points", ReadPolygon},
    {"Extrude", "outline steps depth bevel", ReadExtrusion},
    {"Sweep", "path steps radius sides section", ReadSweep},
    {"Mountain", "radius height sides rings", ReadMountain},
};

}  // namespace

const ShapeReader* ShapeReader::Find(std::string_view tag) {
  const ShapeReader* found = std::ranges::find(kReaders, tag, &ShapeReader::tag);
  return found != std::end(kReaders) ? found : nullptr;
}
