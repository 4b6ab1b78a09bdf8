/*
 * Casts rays at box and mesh colliders and checks which are hit, where and in what order. Boxes
 * come from markup, while rings are built triangle by triangle so that rays can be aimed at holes,
 * backs and seams. Queries follow changes to the scene directly, with no step between, so they
 * must see the current state.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/MeshCollider.h"
#include "support/engine/Driver.h"

namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

class PhysicsTest : public Driver {
 protected:
  static constexpr int kSegments = 24;

  static Vec3 OnCircle(float radius, int segment) {
    return Math::AngleAxis(360.f * segment / kSegments, kForward) * kUp * radius;
  }

  // A flat ring that faces the archer.
  static MeshCollider& AddRing(SceneObject& target, float inner, float outer) {
    // Each segment gets two triangles with corners of their own, 144 vertices in all. The order of
    // the corners decides which side can be hit, so keep it. With an inner radius of 0 the second
    // triangle of each segment shrinks to a line and the ring becomes a disc.
    MeshData data;
    for (int i = 0; i < kSegments; ++i) {
      for (const Vec3& corner : {OnCircle(inner, i), OnCircle(outer, i + 1), OnCircle(outer, i),  //
                                 OnCircle(inner, i), OnCircle(inner, i + 1), OnCircle(outer, i + 1)}) {
        data.indices.push_back(static_cast<uint32_t>(data.vertices.size()));
        data.vertices.push_back({.position = corner});
      }
    }
    MeshCollider& ring = SceneObject::Create("ring", &target).AddComponent<MeshCollider>();
    ring.collisionMesh = std::make_shared<Mesh>(data);
    return ring;
  }

  // Lists hits in the order RaycastAll returns them, nearest first. The direction is 3 long on
  // purpose: distances must still count in world units, not in multiples of it.
  static std::vector<std::string> NamesDownrange(float maxDistance = kInfinity,
                                                 Physics::Triggers triggers = Physics::Triggers::Hit) {
    std::vector<std::string> names;
    for (const RayHit& hit : Physics::RaycastAll({}, {0, 0, 3}, maxDistance, triggers))
      names.push_back(hit.collider->Node().name);
    return names;
  }
};

TEST_F(PhysicsTest, ABoxIsHitWhereItStandsInTheWorld) {
  // Scaled, the box spans -1 to 3 along its own x; the quarter turn lays that along the world's z,
  // from 11 down to 7. Across, it reaches from -1 to 1, so a ray at 0.9 hits and one at 1.1
  // misses.
  Spawn(R"(<BoxCollider at="0 0 10" rotation="0 90 0" scale="4 1 1" center="0.25 0 0" size="1 2 2"/>)");
  const std::optional<RayHit> hit = Physics::Raycast({0.9f, 0, 0}, {0, 0, 5});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7, 1e-3);
  EXPECT_THAT(hit->point, IsNear(Vec3(0.9f, 0, 7)));
  EXPECT_THAT(hit->normal, IsNear(-kForward));
  EXPECT_THAT(hit->collider->WorldBounds().Size(), IsNear(Vec3(2, 2, 4)));
  EXPECT_FALSE(Physics::Raycast({1.1f, 0, 0}, kForward));
  EXPECT_FALSE(Physics::Raycast({}, {}));
  EXPECT_FALSE(Physics::Raycast(Vec3(NAN), kForward));
}

TEST_F(PhysicsTest, OnlyLiveCollidersAheadAndInReachCount) {
  SceneObject& field = Spawn(R"(<Node>
      <BoxCollider name="far" at="0 0 900"/>
      <BoxCollider name="near" at="0 0 5"/>
      <BoxCollider name="trigger" at="0 0 3" isTrigger="true"/>
      <BoxCollider name="around"/>
      <BoxCollider name="behind" at="0 0 -5"/>
      <BoxCollider name="hidden" at="0 0 2" active="false"/>
      <BoxCollider name="shrunk" at="0 0 2" scale="0"/>
    </Node>)");
  EXPECT_THAT(NamesDownrange(), ElementsAre("trigger", "near", "far"));
  // The near box's front is at 4.5, and a hit at exactly the reach still counts.
  EXPECT_THAT(NamesDownrange(4.5f, Physics::Triggers::Ignore), ElementsAre("near"));
  EXPECT_THAT(NamesDownrange(4.49f), ElementsAre("trigger"));

  field.FindChild("near")->GetComponent<Collider>()->SetEnabled(false);
  field.FindChild("far")->DestroyNow();
  EXPECT_THAT(NamesDownrange(), ElementsAre("trigger"));
}

TEST_F(PhysicsTest, AMeshIsHitFromTheFrontAndFollowsItsObjectAtOnce) {
  SceneObject& target = Spawn(R"(<Node at="0 0 30"/>)");
  const MeshCollider& ring = AddRing(target, 1, 2);
  EXPECT_FALSE(Physics::Raycast({}, kForward));
  target.SetLocalPosition({1.5f, 0, 30});
  // The ray now passes 1.5 from the centre, right where two segments join, and the collider must
  // still be reported just once.
  EXPECT_EQ(Physics::RaycastAll({}, kForward).size(), 1u);
  EXPECT_FALSE(Physics::Raycast({0, 0, 60}, -kForward));

  const auto [a, b, c] = ring.WorldTriangle(ring.TriangleCount() - 1);
  const Vec3 centroid = (a + b + c) / 3.f;
  const std::optional<RayHit> hit = Physics::Raycast({}, centroid);
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(centroid));
  EXPECT_THAT(hit->normal, IsNear(Math::Normalized(glm::cross(b - a, c - a))));
}

TEST_F(PhysicsTest, NothingSlipsBetweenTwoRingsOrTwoPiecesOfAFlight) {
  SceneObject& target = Spawn(R"(<Node at="3.3 1.7 90" rotation="8 17 31"/>)");
  AddRing(target, 0, 0.061f);
  AddRing(target, 0.061f, 0.122f);
  const Vec3 bow(0, 1.6f, 0);
  for (int segment = 0; segment < kSegments; ++segment) {
    for (int step = 0; step < 20; ++step) {
      const Vec3 seam =
          target.ToWorldPoint(Math::Lerp(OnCircle(0.061f, segment), OnCircle(0.061f, segment + 1), step / 20.f));
      // A fiftieth of the way to a point on the edge both rings share. Rounding may put that point
      // just before or just behind the surface, so either the piece that ends there or the one
      // that starts there has to hit.
      const Vec3 piece = (seam - bow) / 50.f;
      ASSERT_TRUE(Physics::Raycast(bow, piece));
      ASSERT_TRUE(Physics::Raycast(seam - piece, piece, glm::length(piece)) ||
                  Physics::Raycast(seam, piece, glm::length(piece)));
    }
  }
}

}  // namespace
