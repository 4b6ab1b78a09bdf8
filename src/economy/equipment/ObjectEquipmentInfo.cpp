/*
 * Ticks the marks that match an item's effects: SetData clears the sheet, splits EffectID at the
 * commas and looks up each effect in the table.
 */
#include "economy/equipment/ObjectEquipmentInfo.h"

#include "base/Text.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"

void ObjectEquipmentInfo::Clear() {
  for (SceneObject* mark : {objCheckReduceWind.Get(), objCheckZoom.Get(), objCheckWinnerBonus.Get(),
                            objCheckCheerUpBonus.Get(), objCheckPower.Get(), objCheckAimingSpeed.Get()}) {
    mark->SetActive(false);
  }
}

void ObjectEquipmentInfo::SetData(const TableHeader_ItemBase& item) {
  // The sheet is reused, so without this the ticks of the previous item would remain.
  Clear();
  for (const std::string& id : Text::Split(item.EffectID, ',')) {
    const auto effect = TableManager::GetData<TableHeader_ItemEffect>(id);
    // An id without a table row is passed over, and the remaining ids still count.
    if (!effect) continue;
    switch (effect->EffectType) {
      case Enum_EffectType::ReduceWind: objCheckReduceWind->SetActive(true); break;
      case Enum_EffectType::Zoom: objCheckZoom->SetActive(true); break;
      case Enum_EffectType::Power: objCheckPower->SetActive(true); break;
      case Enum_EffectType::AimingSpeed: objCheckAimingSpeed->SetActive(true); break;
      // SlowMove is shown as the cheer-up bonus, as on the equipment screen.
      case Enum_EffectType::SlowMove: objCheckCheerUpBonus->SetActive(true); break;
      default: break;
    }
  }
}
