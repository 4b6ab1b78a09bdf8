/*
 * Turns a tree of data elements into one mesh, with shadows laid on the ground as extra triangles.
 * Build walks down through MakeChildren and Place to Make, which returns a shape, a terrain, a
 * scatter or a model from a template, and the pieces are merged on the way back up. Paint is
 * handed down by value, so an element affects only what lies inside it. Each piece carries a list
 * of vertex ranges that cast shadows; the nearest enclosing terrain turns them into geometry, or
 * Build does at height 0.
 */
#include "engine/render/shapes/ModelBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "base/SeededRandom.h"
#include "engine/archives/Resources.h"
#include "engine/render/Lighting.h"
#include "engine/render/shapes/GroundShadow.h"
#include "engine/render/shapes/Noise.h"
#include "engine/render/shapes/ReadList.h"
#include "engine/render/shapes/ShapeReader.h"
#include "engine/render/shapes/Terrain.h"
#include "engine/scene/loading/Expander.h"

namespace {

// Keep in step with ReadPaint: Allow and Build pass these names as the permitted ones.
constexpr std::string_view kPaintAttributes =
    "color along bands sectors vary mottle mottleSize smooth normal glow gloss sway haze seed";
constexpr std::string_view kPlacingAttributes = "at rotation scale mirror copies step turn tint shadow";
constexpr int kDeepestModel = 16;
constexpr int kTriesPerPlace = 30;

void Allow(const DataNode& element, std::string_view own) {
  element.Allow(fmt::format("{} {} {}", own, kPlacingAttributes, kPaintAttributes));
}

// Starts from the inherited paint; an attribute that is absent leaves its value as it came.
Paint ReadPaint(const DataNode& element, Paint paint) {
  const auto read = [&](std::string_view attribute, auto& value) { value = element.Get(attribute, value); };
  read("color", paint.color);
  read("along", paint.along);
  read("vary", paint.vary);
  read("mottle", paint.mottle);
  read("mottleSize", paint.mottleSize);
  read("smooth", paint.smooth);
  read("glow", paint.glow);
  read("gloss", paint.gloss);
  read("sway", paint.sway);
  read("haze", paint.haze);
  if (element.Find("bands")) paint.bands = ReadList<Color>(element, "bands");
  if (element.Find("sectors")) paint.sectors = ReadList<Color>(element, "sectors");
  if (element.Find("normal")) paint.normal = Math::Normalized(element.Require<Vec3>("normal"));
  if (element.Find("seed")) paint.seed = element.Require<int>("seed");
  return paint;
}

// A point is scaled first, then rotated, then moved.
Mat4 Pose(Vec3 position, const Quat& rotation, Vec3 scale) {
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// Written as two opposite corners: "x z, x z".
Rect ReadArea(const DataNode& element, std::string_view attribute) {
  const std::vector<Vec2> corners = ReadList<Vec2>(element, attribute, 2);
  // The corners may come in any order: "4 -2, -4 6" spans x from -4 to 4 and z from -2 to 6.
  const Rect area = Rect::Between(glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1]));
  if (corners.size() > 2 || area.width <= 0 || area.height <= 0) element.FailValue(attribute, *element.Find(attribute));
  return area;
}

void Tint(MeshData& mesh, const Color& tint) {
  if (tint == Color()) return;
  for (Vertex& vertex : mesh.vertices) vertex.color = Color32::From(vertex.color.ToColor() * tint);
}

std::vector<Vec2> ScatterPlaces(const DataNode& element, SeededRandom& random) {
  const Rect area = ReadArea(element, "area");
  const Rect keptClear = element.Find("clear") ? ReadArea(element, "clear") : Rect();
  const int count = element.Require<int>("count");
  const float spacing = element.Get("spacing", 0.f);

  std::vector<Vec2> places;
  // May return fewer places than asked: for a count of 10 it gives up after 300 tries, so a
  // crowded area cannot hang the build.
  for (int tries = 0; std::ssize(places) < count && tries < count * kTriesPerPlace; ++tries) {
    // Braces fix the order of the two draws, x before z; a call's parentheses would not, and a
    // seed could then give different layouts.
    const Vec2 place = area.Min() + area.Size() * Vec2{random.Value(), random.Value()};
    // At a spacing of 0 this is never true, and things may overlap.
    const auto isTooNear = [&](Vec2 other) { return glm::distance(place, other) < spacing; };
    if (!keptClear.Contains(place) && std::ranges::none_of(places, isTooNear)) places.push_back(place);
  }
  return places;
}

float HeightOf(const Terrain* ground, Vec2 place) { return ground ? ground->HeightAt(place) : 0; }

}  // namespace

MeshData ModelBuilder::Build(const DataNode& mesh, std::string_view otherAttributes) {
  mesh.Allow(fmt::format("light shadowColor {} {}", otherAttributes, kPaintAttributes));
  ModelBuilder builder(mesh);
  Piece piece = builder.MakeChildren(mesh, ReadPaint(mesh, {}), nullptr);
  builder.CastShadows(piece, nullptr);
  // The pieces grew one by one, and may hold half as much again as they use.
  piece.mesh.vertices.shrink_to_fit();
  piece.mesh.indices.shrink_to_fit();
  // A member is not moved out by a plain return, hence the explicit move.
  return std::move(piece.mesh);
}

ModelBuilder::ModelBuilder(const DataNode& mesh) : m_shadowColor(mesh.Get("shadowColor", Color::Rgb(0x0E3238))) {
  const Vec3 toSun = mesh.Find("light") ? Bearing(mesh.Require<Vec2>("light")) * kForward : Lighting().toSun;
  if (toSun.y <= 0) mesh.Fail("the light must stand above the horizon");
  // With the sun towards (0.6, 0.8, 0) the slant is (-0.75, 0): a point 2 above the ground throws
  // its shadow 1.5 towards negative x. The check above also keeps the division from zero.
  m_shadowSlant = -Vec2(toSun.x, toSun.z) / toSun.y;
}

void ModelBuilder::Piece::Add(const Piece& other, const Mat4& transform) {
  // Runs before the append, while the vertex count is still the offset of the newcomers: with 100
  // vertices held, a caster starting at 0 moves to 100.
  for (const Caster& caster : other.casters) {
    casters.push_back({mesh.vertices.size() + caster.first, caster.count, caster.strength});
  }
  mesh.Append(other.mesh, transform);
}

ModelBuilder::Piece ModelBuilder::Place(const DataNode& element, const Paint& paint, const Terrain* ground) {
  Piece one = Make(element, paint, ground);
  Tint(one.mesh, element.Get("tint", Color()));
  // An element's own shadow replaces those of its contents by a single one around everything; 0
  // leaves it without any.
  if (element.Find("shadow")) {
    one.casters.clear();
    if (const auto strength = element.Require<float>("shadow"); strength > 0) {
      one.casters.push_back({0, one.mesh.vertices.size(), strength});
    }
  }

  const bool standsOnGround = element.tag != "Scatter";  // a scatter sets down each of its things itself
  const Mat4 advance = Pose(element.Get("step", Vec3(0)), element.Get("turn", Quat()), Vec3(1));
  Mat4 pose = Pose(element.Get("at", Vec3(0)), element.Get("rotation", Quat()), element.Get("scale", Vec3(1)));
  std::vector<Mat4> poses;
  // Each copy applies step and turn once more in the parent's space: at x 1 with a step of 2,
  // three copies stand at 1, 3 and 5. A turn goes round the parent's origin, so copies placed off
  // it form a ring.
  for (int copy = element.Get("copies", 1); copy > 0; --copy, pose = advance * pose) poses.push_back(pose);
  for (const Paint::Axis axis : ReadList<Paint::Axis>(element, "mirror")) {
    // An axis past z has no direction column to flip.
    if (axis > Paint::Axis::z) element.FailValue("mirror", EnumName(axis));
    Mat4 flip(1);
    flip[static_cast<int>(axis)] *= -1;
    // Walks a copy, as the list grows meanwhile. Each axis doubles it: 3 copies mirrored in x and
    // z make 12.
    for (const Mat4& unflipped : std::vector(poses)) poses.push_back(flip * unflipped);
  }

  Piece all;
  for (Mat4& each : poses) {
    // Each copy is raised by the ground under its own origin, so a row follows the hills, and the
    // y of "at" counts from the ground.
    if (standsOnGround) each[3].y += HeightOf(ground, {each[3].x, each[3].z});
    all.Add(one, each);
  }
  return all;
}

ModelBuilder::Piece ModelBuilder::Make(const DataNode& element, const Paint& inherited, const Terrain* ground) {
  if (element.tag == "Terrain") return MakeTerrain(element, ReadPaint(element, inherited), inherited);
  if (element.tag == "Scatter") return MakeScatter(element, ReadPaint(element, inherited), ground);
  if (element.tag == "Group") {
    Allow(element, "");
    // No ground is passed on: Place raises the group as a whole, and its children keep their
    // heights relative to each other.
    return MakeChildren(element, ReadPaint(element, inherited), nullptr);
  }

  if (!element.children.empty()) element.Fail(fmt::format("<{}> takes no children in a mesh", element.tag));
  const ShapeReader* shape = ShapeReader::Find(element.tag);
  // Any tag that is not a known shape is looked up as a model.
  if (!shape) return MakeModel(element, inherited);
  Allow(element, fmt::format("rough {}", shape->attributes));
  const Paint paint = ReadPaint(element, inherited);
  Surface surface = shape->read(element, paint.seed);
  if (element.Find("rough")) {
    surface.Facet();
    surface.Roughen(element.Require<Vec3>("rough"), paint.seed);
  }
  // The piece has no casters: a shape throws no shadow until it or something around it asks for
  // one.
  return {paint.Apply(surface)};
}

ModelBuilder::Piece ModelBuilder::MakeChildren(const DataNode& element, const Paint& paint, const Terrain* ground) {
  Piece all;
  Paint childPaint = paint;
  for (const DataNode& child : element.children) {
    // Gives siblings different seeds. Inserting a child therefore changes the look of those after
    // it, unless they set their own seed.
    childPaint.seed = Noise::Mix(childPaint.seed, 1);
    all.Add(Place(child, childPaint, ground));
  }
  return all;
}

ModelBuilder::Piece ModelBuilder::MakeTerrain(const DataNode& element, const Paint& paint, const Paint& inherited) {
  Allow(element, "area cells hills hillSize level ramp");
  Terrain::Plan plan{.area = ReadArea(element, "area"), .seed = paint.seed};
  plan.cells = glm::max(element.Get("cells", Vec2(plan.cells)), 1.f);
  plan.hills = element.Get("hills", plan.hills);
  plan.hillSize = element.Get("hillSize", plan.hillSize);
  plan.ramp = element.Get("ramp", plan.ramp);
  if (element.Find("level")) plan.level = ReadArea(element, "level");
  const Terrain terrain(plan);

  Piece piece{paint.Apply(terrain.Facets())};
  // Children get the inherited paint, so the ground's own colours do not spread to what stands on
  // it.
  piece.Add(MakeChildren(element, inherited, &terrain));
  // Must happen here, where the heights are known and the mesh still lies in the terrain's own
  // space. It empties the caster list, so nothing above casts these shadows again.
  CastShadows(piece, &terrain);
  return piece;
}

ModelBuilder::Piece ModelBuilder::MakeScatter(const DataNode& element, const Paint& paint, const Terrain* ground) {
  Allow(element, "area clear count spacing size yaw shade");
  // A <Far> child holds a simpler twin of each kind, in their order, which stands in its place from `beyond` on. A
  // twin is painted with its kind's seed, so that what the two share (a rough crown's corners) lies in the same place.
  std::vector<Piece> kinds, farKinds;
  std::vector<Paint> kindPaints;
  const DataNode* far = nullptr;
  Paint kindPaint = paint;
  for (const DataNode& child : element.children) {
    if (child.tag == "Far") {
      far = &child;
      continue;
    }
    kindPaint.seed = Noise::Mix(kindPaint.seed, 1);
    kindPaints.push_back(kindPaint);
    // Built without ground; each thing is raised when it is set down below.
    kinds.push_back(Place(child, kindPaint, nullptr));
  }
  if (kinds.empty()) element.Fail("there is nothing to scatter");
  float beyond = 0;
  if (far) {
    far->Allow("beyond");
    beyond = far->Require<float>("beyond");
    if (far->children.size() != kinds.size()) element.Fail("<Far> needs one twin for each kind");
    for (size_t i = 0; i < kinds.size(); ++i) farKinds.push_back(Place(far->children[i], kindPaints[i], nullptr));
  }

  const Vec2 size = element.Get("size", Vec2(1));
  const float yaw = element.Get("yaw", 180.f), shade = element.Get("shade", 0.f);
  // Every later draw comes from this one sequence, so adding, dropping or reordering a draw
  // rearranges the scatter for a given seed.
  SeededRandom random(paint.seed);
  Piece all;
  for (const Vec2& place : ScatterPlaces(element, random)) {
    const int kind = random.Range(0, static_cast<int>(kinds.size()));
    // A copy, because the tint below differs for each thing. The distance is measured from the
    // scatter's own origin.
    Piece thing = !farKinds.empty() && glm::length(place) >= beyond ? farKinds[kind] : kinds[kind];
    const float level = 1 + random.Range(-shade, shade), warmth = random.Range(-shade, shade);
    // With a level of 1.05 and a warmth of 0.02, red is scaled by 1.07, green by 1.05 and blue by
    // 1.04.
    Tint(thing.mesh, {level + warmth, level, level - warmth / 2, 1});
    const Quat turn = Math::AngleAxis(random.Range(-yaw, yaw), kUp);
    all.Add(thing, Pose({place.x, HeightOf(ground, place), place.y}, turn, Vec3(random.Range(size.x, size.y))));
  }
  return all;
}

// The meshes at the top of a template in Models/, with its parameters filled in.
ModelBuilder::Piece ModelBuilder::MakeModel(const DataNode& element, const Paint& inherited) {
  const std::shared_ptr<Template> model = Resources::Load<Template>("Models/" + element.tag);
  if (!model) element.Fail(fmt::format("<{}> is neither a shape nor a model", element.tag));
  // Recursion is recognised by depth alone, so an honest chain of more than 16 nested models fails
  // too.
  if (m_depth >= kDeepestModel) element.Fail(fmt::format("the model {} contains itself", element.tag));

  // FillIn works on a copy of the attributes, and the checks and the paint below read that copy.
  DataNode overrides = element;
  const DataNode document = Expander::FillIn(*model, overrides.attributes, &element);
  Allow(overrides, "");

  Piece all;
  ++m_depth;
  for (const DataNode& mesh : document.children) {
    // The innermost paint is read last and wins: what the user of the model sets overrides the
    // template's <Mesh>, which overrides the inherited paint.
    if (mesh.tag == "Mesh") all.Add(MakeChildren(mesh, ReadPaint(overrides, ReadPaint(mesh, inherited)), nullptr));
  }
  --m_depth;
  if (all.mesh.vertices.empty()) element.Fail(fmt::format("the model {} has no <Mesh> at its top", element.tag));
  return all;
}

void ModelBuilder::CastShadows(Piece& piece, const Terrain* ground) const {
  // Taking the list out leaves it empty, so each shadow is cast once.
  for (const Caster& caster : std::exchange(piece.casters, {})) {
    const GroundShadow shadow{m_shadowColor.WithAlpha(caster.strength), m_shadowSlant};
    // Cast returns a finished mesh before Append grows the vertices that the span looks at.
    // Shadows go to the end, so the ranges of the casters still to come stay right.
    piece.mesh.Append(shadow.Cast(std::span(piece.mesh.vertices).subspan(caster.first, caster.count),
                                  [ground](Vec2 place) { return HeightOf(ground, place); }));
  }
}
