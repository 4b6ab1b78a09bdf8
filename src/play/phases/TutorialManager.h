#pragma once

#include <string>

#include "base/Enum.h"
#include "core/Singleton.h"

// Which tutorial is running or done, and the tutorials' settings from the configuration table.
class TutorialManager final : public Singleton<TutorialManager> {
 public:
  NESTED_ENUM(Type, None, Init, Equipment, IngameEquip, IngameConsumableItem1, IngameConsumableItem2, IngameBingo);

  bool IsCompleteTutorial() const;
  bool IsInTutorial(Type type) const;
  // No small tutorial is forced on the player.
  bool IsNeedPlayTutorial(Type /*type*/) const { return false; }
  void CompleteTutorial(Type type);
  // False when the account refuses the step.
  bool TryNextTutorialStep();
  void Clear() { IsSkipNetWarning = false; }

  // Filters for the list of versus stages
  bool IsTutoLevel(Type /*type*/, int /*level*/) const { return true; }
  bool IsInitTutorialLevel(int /*level*/) const { return true; }
  bool IsInitTutorialStage(int id) const { return id == GetTutorialPvPID(); }
  bool IsValidArgment(Type type, int value) const { return type == Type::Init && IsInitTutorialStage(value); }
  bool IsApply(int value) const { return value > 0; }

  int GetTutorialPvPID() const;
  int GetTutorialFieldID() const;
  float GetTutorialWindPower() const;
  float GetTutorialWindPower2() const;
  int GetEquipTutorialTargetID() const;
  int GetEquipTutorialMinChip() const;
  int GetEquipTutorialLevel() const;
  std::string GetEquipTutorialItemName() const;

  // While set, a lost connection neither shows nor restarts the game.
  bool IsSkipNetWarning = false;
};
