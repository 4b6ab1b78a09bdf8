/*
 * Handles the rings of a target: finds their colliders in the model, ties them to scores and picks
 * points to aim at. Node names count rings from 1, while score indices count from 0, and the
 * conversion happens as the nodes are read. Scores come from the table through the row's score
 * group. Ring colliders stay off except while a shot is worked out, so code that casts rays at
 * them must switch them on and off again.
 */
#include <algorithm>

#include "base/Random.h"
#include "base/Text.h"
#include "core/ColliderTags.h"
#include "core/Debug.h"
#include "core/SceneUtility.h"
#include "core/tables/FieldRows.h"
#include "core/tables/TableManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "play/field/TargetObject.h"

namespace {

constexpr float kMillimetre = 0.001f;

// A unit vector in the plane across kForward, at a random angle.
Vec3 DrawDirectionOnFace() { return Math::AngleAxis(Random::Range(0.f, 360.f), kForward) * kUp; }

}  // namespace

// A node named "1" becomes score index 0. A mesh collider whose name is no number is logged and
// left out, so SetCollider never touches it.
void TargetObject::FindRings() {
  for (MeshCollider* collider : m_trans->GetComponentsInChildren<MeshCollider>(Include::Inactive)) {
    const std::string& name = collider->Node().name;
    if (const std::optional<int> number = Text::TryParse<int>(name)) {
      collider->SetEnabled(false);
      m_rings.push_back({collider, *number - 1});
    } else {
      Debug::LogError(Format("Score Convert Error : {0}", name));
    }
  }
}

// Groups by points, not by ring, so rings of equal worth light up together. GetScore needs the
// row, which the constructor has set by now.
void TargetObject::FindHighlights() {
  const SceneObject* highlights = Utility::FindChild(m_trans, "score");
  if (!highlights) return;
  for (SceneObject* highlight : highlights->Children()) {
    if (const std::optional<int> number = Text::TryParse<int>(highlight->name)) {
      m_dicScoreEff[GetScore(*number - 1)].emplace_back(highlight);
    } else {
      Debug::LogError("Score Eff Mesh Index Error");
    }
  }
}

MeshCollider* TargetObject::FindRing(int score_index) const {
  const auto found = std::ranges::find(m_rings, score_index, &Ring::scoreIndex);
  return found == m_rings.end() ? nullptr : found->collider.Get();
}

// Compares pointers only, so it works while the colliders are off.
TargetObject* TargetObject::FindObject(const Collider* collider) {
  return std::ranges::any_of(m_rings, [&](const Ring& ring) { return ring.collider.Get() == collider; }) ? this
                                                                                                         : nullptr;
}

int TargetObject::GetScoreIndex(const Collider* collider) const {
  const auto found = std::ranges::find_if(m_rings, [&](const Ring& ring) { return ring.collider.Get() == collider; });
  return found == m_rings.end() ? -1 : found->scoreIndex;
}

int TargetObject::GetScore(int score_index) const {
  return m_targetData ? TableManager::GetScore(m_targetData->TargetScoreAreaGroupID, score_index) : 0;
}

int TargetObject::GetScore(int score_index, bool& is_x10) const {
  is_x10 = IsX10(score_index);
  return GetScore(score_index);
}

// The row lists ring numbers from 1, parted by commas: with "1,2", score index 1 is looked up as 2
// and matches. A 0 anywhere in the text gives false before the list is read, and entries that are
// no number match nothing.
bool TargetObject::IsX10(int score_index) const {
  if (!m_targetData || Text::Contains(m_targetData->SpecialScoreIndex, "0")) return false;
  return std::ranges::any_of(Text::Split(m_targetData->SpecialScoreIndex, ','),
                             [&](const std::string& number) { return Text::TryParse<int>(number) == score_index + 1; });
}

void TargetObject::GetScoreRange(int& min, int& max) const {
  TableManager::GetScoreRange(m_targetData->TargetScoreAreaGroupID, min, max);
}

std::uint8_t TargetObject::GetColliderMaterial(int score_index) const {
  const MeshCollider* ring = FindRing(score_index);
  return ring ? CommonDefines::GetMatIndex(ring->Node().tag) : 0;
}

// Ignores whether the target is active; SetColliders adds that test.
void TargetObject::SetCollider(bool enable) {
  for (const Ring& ring : m_rings) ring.collider->SetEnabled(enable);
}

void TargetObject::SetScoreHitEffect(int score, bool enable) {
  const auto found = m_dicScoreEff.find(score);
  if (found == m_dicScoreEff.end()) return;
  for (const Ref<SceneObject>& highlight : found->second) highlight->SetActive(enable);
}

void TargetObject::SetAllScoreHitEffect(bool enable) {
  for (const auto& [score, highlights] : m_dicScoreEff) SetScoreHitEffect(score, enable);
}

// Lies outside the circle around the longer side: a width of 1 and a height of 0.8 give a radius
// of 0.5 and a result from 0.55 to 0.65.
float TargetObject::DrawMissRadius() const {
  const float radius = std::max(width, height) / 2;
  return Random::Range(1.1f * radius, 1.3f * radius);
}

// Several rings may be worth the same, so one is drawn at random. If no index has that score, or
// the model lacks the drawn ring, the shot goes beside the target.
TargetObject::AimPoint TargetObject::GetRandomPosFromScore(int target_score, bool simulation) const {
  std::vector<int> indices;
  TableManager::GetScoreIndex(indices, m_targetData->TargetScoreAreaGroupID, target_score);
  MeshCollider* ring =
      indices.empty() ? nullptr : FindRing(indices[Random::Range(0, static_cast<int>(indices.size()))]);
  if (!ring) {
    const float radius = DrawMissRadius();
    return {nullptr, transCenter->Position() + DrawDirectionOnFace() * radius};
  }
  // The random draw leaves out triangle 0 and needs at least two triangles, or its range would be
  // empty. A simulation fixes the triangle, though the ring is still drawn at random.
  const bool takesFirst = simulation || target_score < 1 || ring->TriangleCount() < 2;
  const auto [a, b, c] = ring->WorldTriangle(takesFirst ? 0 : Random::Range(1, ring->TriangleCount()));
  // The mean of the corners lies inside the triangle, and so on the ring's surface.
  return {ring, (a + b + c) / 3.f};
}

// Takes the first triangle of the first ring to stand for the whole face. The sign depends on the
// order of the corners.
Vec3 TargetObject::RingNormal() const {
  if (m_rings.empty()) return -kForward;
  const auto [a, b, c] = m_rings.front().collider->WorldTriangle(0);
  return Math::Normalized(glm::cross(b - a, c - a));
}

// A distance off the rings' edge, an inactive target and kNoDistance all end in a point beside the
// target with no ring.
TargetObject::AimPoint TargetObject::GetRandomPosFromDistance(std::uint16_t distance) {
  const Vec3 direction = DrawDirectionOnFace();
  if (distance != kNoDistance) {
    const Vec3 normal = RingNormal();
    // Starts one unit in front of the face and distance millimetres to the side: 50 gives 0.05
    // sideways. The rotation turns this offset with the face, so the ray back along the normal
    // keeps that distance from the centre.
    const Vec3 inFront = Math::FromToRotation(-kForward, normal) * (direction * (distance * kMillimetre) - kForward);
    SetColliders(true);
    const std::vector<RayHit> hits = Physics::RaycastAll(transCenter->Position() + inFront, -normal);
    SetColliders(false);
    for (const RayHit& hit : hits) {
      // The ray passes through everything in its way, so hits without the target tag are skipped.
      if (hit.collider->Node().tag != CommonDefines::TARGET_COL_TAG) continue;
      return {dynamic_cast<MeshCollider*>(hit.collider.Get()), hit.point};
    }
  }
  return {nullptr, transCenter->Position() + direction * DrawMissRadius()};
}
