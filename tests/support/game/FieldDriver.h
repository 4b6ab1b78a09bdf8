#pragma once

#include <string>
#include <vector>

#include "core/tables/FieldRows.h"
#include "play/field/FieldManager.h"
#include "play/shooting/ShotSolver.h"
#include "support/game/ArchiveDriver.h"

// A bare field without a match: flat ground, the back wall, the pools, and targets with three rings of radius 0.5, 1
// and 2 that are worth 10, 9 and 5.
class FieldDriver : public ArchiveDriver {
 protected:
  static constexpr int kArrowItem = 1;
  static constexpr float kEyeHeight = 4;

  struct Round {
    int number = 1;
    std::vector<int> targets;
  };

  FieldDriver();

  // A row for a target whose centre is at eye height.
  static TableHeader_TargetData Disc(int id, float z, int attrib = 0);
  // Loads the field and starts its first round. Without rounds, all targets stand in it.
  int LoadField(const std::vector<TableHeader_TargetData>& targets, std::vector<Round> rounds = {},
                Enum_RoundFactorType counting = Enum_RoundFactorType::RoundIndex);
  static void StartRound(int number);

  static FieldManager& Field() { return FieldManager::Required(); }
  static TargetObject& Target(int id) { return *Ref<TargetObject>(Field().FindObject(id)); }
  static bool IsStanding(int id);

  // An archer on the origin, and the line of sight through that point of the world.
  static ShotSolver Solver(Vec3 wind = {});
  static Vec3 SightTo(Vec3 point);
  static ArrowObject& TakeArrow();
};
