/*
 * Answers questions about the targets on the field: which one has an id or a collider, which is
 * nearest, what a hit scores and where an AI shot should go. The searches walk m_listTargets
 * afresh and cache nothing. That list owns the targets, so the plain pointers handed out must not
 * outlive their entries.
 */
#include <algorithm>
#include <limits>

#include "core/Debug.h"
#include "core/tables/FieldRows.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "play/field/ColliderCtrl.h"
#include "play/field/FieldManager.h"
#include "play/shooting/ShootData.h"
#include "shell/animation/Bezier.h"

namespace {

// Lies below every negative coordinate, unlike min(), which is the smallest positive float, so a
// maximum over negative values comes out right.
constexpr float kLowest = std::numeric_limits<float>::lowest();

TargetObject* FirstOf(const std::vector<std::unique_ptr<TargetObject>>& targets, auto matches) {
  const auto found = std::ranges::find_if(targets, [&](const auto& target) { return matches(*target); });
  return found == targets.end() ? nullptr : found->get();
}

}  // namespace

TargetObject* FieldManager::FindObject(int id) const {
  return FirstOf(m_listTargets, [&](const TargetObject& target) { return target.ID() == id; });
}

TargetObject* FieldManager::FindObject(const Collider* collider) const {
  return FirstOf(m_listTargets, [&](TargetObject& target) { return target.FindObject(collider) != nullptr; });
}

TargetObject* FieldManager::GetActivatedObject() const {
  return FirstOf(m_listTargets, [](const TargetObject& target) { return target.IsActivated(); });
}

// One target tied to a team makes this false; an empty list gives true.
bool FieldManager::IsExistCommonTarget() const {
  return std::ranges::all_of(m_listTargets, &TargetObject::IsCommonTarget);
}

// On equal distances the earlier target in the list wins. Null when no active target counts for
// the team.
SceneObject* FieldManager::GetNearestTargetCenter(int team_index, Vec3 pos) const {
  SceneObject* nearest = nullptr;
  float shortest = kInfinity;
  for (const auto& target : m_listTargets) {
    if (!target->IsActivated() || !target->CheckTeam(team_index)) continue;
    const float distance = glm::distance(target->transCenter->Position(), pos);
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = target->transCenter;
  }
  return nearest;
}

// Converting to Vec2 drops the depth, so only x and y count. An offset of (3, 4) is 5 units long
// and gives 5000. From 65535 up the answer is kNoDistance, which also keeps the cast in range.
std::uint16_t FieldManager::GetLengthToTargetCenter(int team_index, Vec3 pos, const TargetObject* target) const {
  if (!target || !target->CheckTeam(team_index)) return TargetObject::kNoDistance;
  const Vec2 offset = pos - target->transCenter->Position();
  Debug::LogWarning(Format("Vec : ({0}, {1})", offset.x, offset.y));
  const float millimetres = glm::length(offset) * 1000;
  return millimetres < TargetObject::kNoDistance ? static_cast<std::uint16_t>(millimetres) : TargetObject::kNoDistance;
}

// Goes by the position last given to SetPos, so SetChangePos does not alter the answer. With no
// active target it returns kLowest.
float FieldManager::GetMaxTargetDistance() const {
  float farthest = kLowest;
  for (const auto& target : m_listTargets) {
    if (target->IsActivated()) farthest = std::max(farthest, target->GetOriginPosZ());
  }
  return farthest;
}

// A trap or another team's target still gives a hit with its id, but for 0 points.
std::optional<HitInfo> FieldManager::GetNetHitInfo(int team_index, const ShootResult& result) const {
  const TargetObject* target = FindObject(result.id);
  if (!target) return std::nullopt;
  const int points = target->CheckTeam(team_index) ? target->GetScore(result.hitScoreIndex) : 0;
  return HitInfo{target->ID(), static_cast<std::int16_t>(points)};
}

std::string FieldManager::GetConsumableItemIds() const {
  return m_activatedFieldData ? m_activatedFieldData->VisibleConsumableItemIDs : "";
}

std::string FieldManager::GetConsumableItemIdsSub() const {
  return m_activatedFieldData ? m_activatedFieldData->VisibleConsumableItemIDsSUB : "";
}

// Drops a ray from 50 points along the path, at shares 0.02 to 1, and keeps the highest ground
// met. Two points make a straight line; with more, only the first three shape the curve. Returns
// kLowest if no ray finds ground.
float FieldManager::GetMaxHeight(std::span<const Vec3> pos) const {
  constexpr int kSamples = 50;
  if (pos.size() < 2) return 0;
  float highest = kLowest;
  for (int sample = 1; sample <= kSamples; ++sample) {
    const float share = static_cast<float>(sample) / kSamples;
    const Vec3 point =
        pos.size() == 2 ? Math::Lerp(pos[1], pos[0], share) : Bezier{pos[0], pos[1], pos[2]}.GetPointAtTime(share);
    // The flight ends on the back wall, which is no ground.
    const std::optional<RayHit> ground = Physics::Raycast(point, -kUp);
    if (ground && !ground->collider->Node().IsWithin(scriptCollider->Node()))
      highest = std::max(highest, ground->point.y);
  }
  return highest;
}

// A shootoff aims by distance and ignores target_score; otherwise distance is ignored. A
// deliberate miss has no ring, so its score_index is -1.
std::optional<AIShootData> FieldManager::CalcRandomPos(int target_id, int target_score, std::uint16_t distance,
                                                       bool shootoff) const {
  TargetObject* target = FindObject(target_id);
  if (!target) {
    Debug::LogError(Format("Not Exist AI Target ID >> {0}", target_id));
    return std::nullopt;
  }
  const TargetObject::AimPoint aim =
      shootoff ? target->GetRandomPosFromDistance(distance) : target->GetRandomPosFromScore(target_score, false);
  return AIShootData{.pos = aim.point, .target_obj = target, .score_index = target->GetScoreIndex(aim.ring)};
}
