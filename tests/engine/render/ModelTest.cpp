#include <gmock/gmock.h>

#include "engine/archives/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/Terrain.h"
#include "engine/scene/DataNode.h"
#include "support/engine/Driver.h"

namespace {

class ModelTest : public Driver {
 protected:
  MeshData Build(const std::string& shapes) {
    return Spawn("<Node><Mesh>" + shapes + "</Mesh></Node>").GetComponent<MeshRenderer>()->mesh->Data();
  }
};

// Right only for a closed surface whose faces all look outward.
float Volume(const MeshData& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]].position + Vec3(1, 2, 3); };
    sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return sum;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
  const std::pair<const char*, float> cases[] = {
      {R"(<Box size="1 2 3"/>)", 6},
      {R"(<Box size="2" bevel="0.05"/>)", 7.97f},
      {R"(<Box size="1" at="2 0 0" mirror="x" copies="3" step="0 2 0"/>)", 6},
      {R"(<Cylinder radius="1" height="3" top="0" sides="96"/>)", 3.14f},
      {R"(<Sphere sides="96" rings="48"/>)", 4.19f},
      {R"(<Torus radius="2" thickness="1" sides="96" rings="64"/>)", 9.87f},
      {R"(<Extrude outline="0 0, 3 0, 3 2, 2 2, 2 1, 1 1, 1 2, 0 2" depth="2"/>)", 10},
      {R"(<Extrude outline="0 2, 1 2, 1 1, 2 1, 2 2, 3 2, 3 0, 0 0" depth="2"/>)", 10},
      {R"(<Sweep path="0 0 0, 2 0 0, 4 0 0" steps="3" section="0 0, 0 1, 1 1, 1 0" radius="1 2"/>)", 8},
  };
  for (const auto& [shapes, volume] : cases) EXPECT_NEAR(Volume(Build(shapes)), volume, 0.04f) << shapes;
}

TEST_F(ModelTest, AScatterOfModelsKeepsItsRulesAndItsSeed) {
  Resources::Add("Models/Speck.xml", R"(<Node><Param name="hue"/>
    <Mesh color="{hue}"><Polygon points="0 0 0, 0 1 0, 0 2 0.001"/></Mesh></Node>)");
  const auto scatter = [&](const std::string& seed) {
    return Build(R"(<Scatter area="0 0, 20 20" clear="0 0, 10 20" count="15" spacing="2" seed=")" + seed +
                 R"("><Speck hue="#FF0000"/></Scatter>)")
        .vertices;
  };
  const std::vector<Vertex> specks = scatter("1");
  ASSERT_EQ(specks.size(), 45u);
  for (size_t i = 0; i < specks.size(); i += 3) {
    EXPECT_EQ(specks[i].color, (Color32{255, 0, 0, 255}));
    EXPECT_GE(specks[i].position.x, 10);
    for (size_t j = 0; j < i; j += 3) EXPECT_GE(glm::distance(specks[i].position, specks[j].position), 2);
  }
  EXPECT_TRUE(specks == scatter("1"));
  EXPECT_FALSE(specks == scatter("2"));
}

// Far off, a simpler twin stands where its kind would, as it would: the same places, turns and sizes as without it,
// and a rough one roughened alike, so that the corners that the two share stay where they were.
TEST_F(ModelTest, AScatterPutsItsFarTwinsWhereItsKindsWouldStandFarOff) {
  const std::string speck = R"(<Polygon points="0 0 0, 0 1 0, 0 2 0.001" rough="0.3" color="#FF0000"/>)";
  const std::string twin = R"(<Polygon points="0 0 0, 0 1 0, 0 2 0.001" rough="0.3" color="#0000FF"/>)";
  const auto scatter = [&](const std::string& kinds) {
    return Build(R"(<Scatter area="-20 0, 20 30" count="40" spacing="1" seed="3">)" + kinds + "</Scatter>").vertices;
  };
  const std::vector<Vertex> alone = scatter(speck);
  const std::vector<Vertex> twinned = scatter(speck + R"(<Far beyond="15">)" + twin + "</Far>");
  ASSERT_EQ(twinned.size(), alone.size());
  int far = 0;
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(twinned[i].position, alone[i].position);
    const bool isFar = glm::length(Vec2(alone[i - i % 3].position.x, alone[i - i % 3].position.z)) >= 15;
    far += isFar && i % 3 == 0;
    EXPECT_EQ(twinned[i].color, isFar ? (Color32{0, 0, 255, 255}) : alone[i].color) << i;
  }
  EXPECT_GT(far, 5);
  EXPECT_LT(far, 35);
}

// A ground shadow is its caster's outline with a feathered edge, of up to seven corners, of five far off, where it
// lies a few pixels deep, and of four farther, where it is a pixel or two.
TEST_F(ModelTest, AGroundShadowHasFewerCornersFarOff) {
  const auto shadowTriangles = [&](const std::string& at) {
    const MeshData mesh = Build(R"(<Cylinder radius="1" height="2" sides="12" shadow="0.5" at=")" + at + R"("/>)");
    size_t count = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) count += mesh.vertices[mesh.indices[i]].color.a < 255;
    return count;
  };
  EXPECT_EQ(shadowTriangles("0 0 0"), 7 * 2 + 5u);
  EXPECT_EQ(shadowTriangles("0 0 30"), 7 * 2 + 5u);
  EXPECT_EQ(shadowTriangles("30 0 40"), 5 * 2 + 3u);
  EXPECT_EQ(shadowTriangles("0 0 95"), 5 * 2 + 3u);
  EXPECT_EQ(shadowTriangles("-60 0 90"), 4 * 2 + 2u);
}

TEST_F(ModelTest, TerrainHeightsLieOnItsFacets) {
  const Terrain terrain({.area = {-40, -40, 80, 80}, .cells = {5, 4}, .hills = 30, .hillSize = 20});
  for (const Surface::Face& face : terrain.Facets().faces) {
    const Vec3 centre = (face.corners[0].position + face.corners[1].position + face.corners[2].position) / 3.f;
    EXPECT_NEAR(terrain.HeightAt({centre.x, centre.z}), centre.y, 1e-3f);
  }
}

// A face's rings are a strip of a picture across a disc: u along each spoke must be the share of the radius, so that
// every circle of the picture is the ring's own polygon of that many sides.
TEST_F(ModelTest, ADiscCarriesTheRadiusInItsTextureToTheRingsCorners) {
  const MeshData disc = Build(R"(<Disc radius="2" sides="40"/>)");
  const MeshData ring = Build(R"(<Ring radii="0 1 2" sides="40"/>)");
  ASSERT_EQ(disc.indices.size(), 40u * 3);
  const auto facing = [](const MeshData& mesh, size_t i) {
    const auto at = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]].position; };
    return glm::cross(at(1) - at(0), at(2) - at(0)).z > 0;
  };
  for (size_t i = 0; i < disc.indices.size(); i += 3) {
    const auto corner = [&](size_t which) { return disc.vertices[disc.indices[i + which]]; };
    EXPECT_EQ(facing(disc, i), facing(ring, 0));
    for (size_t which = 0; which < 3; ++which) {
      EXPECT_NEAR(corner(which).uv.x, glm::length(corner(which).position) / 2, 1e-6f);
    }
  }
  const auto isOnASpoke = [&](const Vertex& point) {
    return std::ranges::any_of(disc.vertices, [&](const Vertex& rim) {
      return rim.uv.x > 0.999f &&
             glm::distance(rim.position * glm::length(point.position) / 2.f, point.position) < 1e-5f;
    });
  };
  for (const Vertex& point : ring.vertices) EXPECT_TRUE(isOnASpoke(point)) << glm::length(point.position);
}

TEST_F(ModelTest, FaultsNameTheirLine) {
  Resources::Add("Models/Loop.xml", "<Node>\n<Mesh><Loop/></Mesh></Node>");
  for (const char* shape : {R"(<Box size="1" colour="gold"/>)", R"(<Lathe profile="1 0"/>)", R"(<Sphere sides="0"/>)",
                            R"(<Sphere color="gold@1 ink@0"/>)", "<Teapot/>", "<Loop/>"}) {
    EXPECT_THAT([&] { Build(std::string("\n") + shape); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(":2")))
        << shape;
  }
}

}  // namespace
