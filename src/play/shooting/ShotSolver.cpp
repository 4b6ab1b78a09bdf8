/*
 * Computes where an arrow will fly and what it will hit, and returns that as shot data.
 * GetShootTarget supplies the aim points, FlightThrough turns them into a ShootData, and
 * SimulateCollisions fills in the hits by calling CheckValidCollision for each step of the curve.
 * AimedShot and ScoreOf share that walk with different step counts, while ChosenShot skips it and
 * writes the already chosen hit itself.
 */
#include "play/shooting/ShotSolver.h"

#include <algorithm>

#include "core/ColliderTags.h"
#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "engine/physics/Physics.h"
#include "play/field/FieldManager.h"
#include "play/shooting/AIShootData.h"
#include "play/shooting/ArrowObject.h"
#include "shell/animation/Bezier.h"

namespace {

constexpr int kShotSteps = 50;
constexpr int kDryRunSteps = 10;

std::shared_ptr<ShootData> FlightThrough(Vec3 origin, const ShotSolver::AimPoints& points, float speed) {
  return ShootData::GetData(origin, points.direct, points.withWind,
                            ArrowObject::GetTotalFlightTime(origin, points.direct, speed),
                            CommonDefines::GetMatIndex(points.tag));
}

}  // namespace

std::shared_ptr<ShootData> ShotSolver::AimedShot(Vec3 sight) const {
  const AimPoints points = GetShootTarget(sight);
  if (!points.isFound) Debug::LogError("Not Exist Shoot Target!!!!!!!!!!!!!!");
  return SimulateCollisions(points, kShotSteps);
}

std::shared_ptr<ShootData> ShotSolver::ChosenShot(const AIShootData& choice) const {
  // Where the nock ends up when the head is at choice.pos: one arrow length back towards the
  // origin. With the target point 20 away and an arrow of length 1, the nock rests 19 away.
  const Vec3 nockAtRest = choice.pos - Math::Normalized(choice.pos - origin) * arrowLength;
  AimPoints points = GetShootTarget(choice.pos - origin);
  if (!points.isFound) {
    Debug::LogError("Not Exist AI Shoot Target!!!!!!!!!!!!!!");
    points.direct = points.withWind = nockAtRest;
  }

  const std::shared_ptr<ShootData> shot = FlightThrough(origin, points, arrowSpeed);
  shot->shotKey = choice.shot_key;
  // A negative index is a miss: no hit is listed and the flight keeps its full time. Otherwise
  // target_obj must be set, and the flight ends at the moment of the hit.
  if (choice.score_index >= 0) {
    const TargetObject& target = *choice.target_obj;
    shot->lifeTime = ArrowObject::GetTotalFlightTime(origin, nockAtRest, arrowSpeed);
    shot->listResults.push_back(
        ShootResult::GetData(target.ID(), target.GetAttachPos(nockAtRest, false), shot->lifeTime, choice.score_index));
  }
  return shot;
}

int ShotSolver::ScoreOf(Vec3 sight) const {
  const AimPoints points = GetShootTarget(sight);
  if (!points.isFound) return 0;
  // Ten straight segments follow the curve less closely than fifty, so near the edge of a ring
  // this score can differ from the result of AimedShot.
  const std::shared_ptr<ShootData> shot = SimulateCollisions(points, kDryRunSteps);
  if (shot->listResults.empty()) return 0;
  const ShootResult& first = shot->listResults.front();
  const TargetObject* target = FieldManager::Required().FindObject(first.id);
  return target ? target->GetScore(first.hitScoreIndex) : 0;
}

ShotSolver::AimPoints ShotSolver::GetShootTarget(Vec3 dir) const {
  AimPoints points;
  const auto cast = [&](Vec3 direction, Vec3& point) {
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, kInfinity, Physics::Triggers::Ignore);
    if (!hit) return false;
    point = hit->point;
    // Both casts write here, so when both hit, the tag of the wind ray replaces that of the direct
    // ray.
    points.tag = hit->collider->Node().tag;
    return true;
  };
  const bool isDirectFound = cast(dir, points.direct);
  // The cast stands to the left of && so that it runs even when the direct ray missed. Both rays
  // must hit for isFound.
  points.isFound = cast(dir + wind * CommonDefines::WIND_CORRECTION, points.withWind) && isDirectFound;
  return points;
}

std::shared_ptr<ShootData> ShotSolver::SimulateCollisions(const AimPoints& points, int steps) const {
  const std::shared_ptr<ShootData> shot = FlightThrough(origin, points, arrowSpeed);
  const Bezier curve{origin, points.direct, points.withWind};
  const Vec3 forward = Math::Normalized(points.direct - origin);
  const Vec3 toHead = Math::LookRotation(forward) * headOffset;
  const float flightTime = shot->lifeTime;
  // The time of one step: a flight of 1 second in 50 steps gives 0.02 seconds each.
  const float step = flightTime / steps;

  FieldManager& field = FieldManager::Required();
  field.SetSimulateMode(true);
  Vec3 previous = origin + toHead;
  // A speed of zero skips the walk, and the shot then has no hits. Each pass tests the segment
  // that ends at (index + 1) / steps, so the last one reaches the end of the curve.
  for (int index = 0; index < steps && arrowSpeed != 0; ++index) {
    const Vec3 head = curve.GetPointAtTime(static_cast<float>(index + 1) / steps) + toHead;
    if (CheckValidCollision(shot->listResults, head, previous, index * step, step, -forward * arrowLength)) {
      // The hit that stops the arrow was added last, so its time becomes the length of the flight.
      // Leaving by break rather than return lets simulate mode be switched off below.
      shot->lifeTime = shot->listResults.back().hitTime;
      break;
    }
    previous = head;
  }
  field.SetSimulateMode(false);
  return shot;
}

bool ShotSolver::CheckValidCollision(std::vector<ShootResult>& list_result, Vec3 curr_pos, Vec3 prev_pos, float time,
                                     float delta_time, Vec3 hit_diff_pos) {
  const float length = glm::distance(prev_pos, curr_pos);
  for (const RayHit& hit : Physics::RaycastAll(prev_pos, curr_pos - prev_pos, length)) {
    const SceneObject& ring = hit.collider->Node();
    if (ring.tag != CommonDefines::TARGET_COL_TAG) continue;
    const TargetObject* target = FieldManager::Required().FindObject(hit.collider.Get());
    if (!target) {
      Debug::LogError("Not Exist TargetObject !!");
      continue;
    }
    // A target is listed once per flight, so another of its rings, in this step or a later one,
    // cannot score again.
    if (std::ranges::count(list_result, target->ID(), &ShootResult::id) > 0) continue;

    const int index = target->GetScoreIndex(hit.collider);
    Debug::Log(Format("Collision ==> {0} >> score : {1}", ring.name, target->GetScore(index)));
    // The offset moves the contact point from the head back to the nock. The time is interpolated
    // within the step: a hit 0.5 along a segment of length 2, in a step that starts at 0.10 and
    // lasts 0.02, gets 0.25 * 0.02 + 0.10 = 0.105.
    list_result.push_back(ShootResult::GetData(target->ID(), target->GetAttachPos(hit.point + hit_diff_pos, false),
                                               hit.distance / length * delta_time + time, index));
    if (target->IsStopArrowMoving()) return true;
  }
  return false;
}
