/*
 * Declares the effect sheet, whose marks are switched on by SetData and off by Clear.
 */
#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

// The small sheet that ticks which effects an item has.
class ObjectEquipmentInfo final : public Component {
 public:
  // Replaces what the sheet showed, so no Clear() is needed first.
  void SetData(const TableHeader_ItemBase& item);
  void Clear();

 private:
  Ref<SceneObject> objCheckReduceWind;
  Ref<SceneObject> objCheckZoom;
  Ref<SceneObject> objCheckWinnerBonus;
  Ref<SceneObject> objCheckCheerUpBonus;
  Ref<SceneObject> objCheckPower;
  Ref<SceneObject> objCheckAimingSpeed;

  COMPONENT(ObjectEquipmentInfo, Component, objCheckReduceWind, objCheckZoom, objCheckWinnerBonus, objCheckCheerUpBonus,
            objCheckPower, objCheckAimingSpeed);
};
