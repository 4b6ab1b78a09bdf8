/*
 * Looks up the tutorial's field and hands it to the loader; without one, callback is dropped
 * uncalled.
 */
#include "services/options/TutorialField.h"

#include "core/tables/FieldRows.h"
#include "core/tables/TableManager.h"
#include "engine/scene/Time.h"
#include "play/phases/TutorialManager.h"
#include "shell/assets/IngameAssetsLoader.h"

bool PreloadTutorialField(IngameAssetsLoader& loader, delegateSceneLoading callback) {
  const auto field = TableManager::GetData<TableHeader_FieldData>(TutorialManager::Instance().GetTutorialFieldID());
  if (!field) return false;
  // The seed is the real time in thousandths: 12.5 gives 12500.
  const auto seed = static_cast<int>(Time::RealNow() * 1000);
  return loader.LoadData(seed, field, std::move(callback));
}
