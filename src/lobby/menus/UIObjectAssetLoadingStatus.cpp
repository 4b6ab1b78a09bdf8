/*
 * Swaps a start button for a download gauge and back again. PreDownload asks the loader whether a
 * download is needed and passes it the gauge update as progress callback. Nothing here calls
 * Clear, so the owner has to do so to bring the button back.
 */
#include "lobby/menus/UIObjectAssetLoadingStatus.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/IngameAssetsLoader.h"

void UIObjectAssetLoadingStatus::UpdateAssetLoadingGauge(float rate) {
  if (objOriginRoot) objOriginRoot->SetActive(false);
  objLoadingRoot->SetActive(true);
  sprLoadingGauge->SetFillAmount(rate);
}

void UIObjectAssetLoadingStatus::PlayEffOtherAssetLoading() {
  if (!objLoadingOther) return;
  objLoadingOther->SetActive(false);  // showing it anew restarts its effect
  objLoadingOther->SetActive(true);
}

void UIObjectAssetLoadingStatus::Clear() {
  if (objLoadingOther) objLoadingOther->SetActive(false);
  if (objOriginRoot) objOriginRoot->SetActive(true);
  objLoadingRoot->SetActive(false);
  sprLoadingGauge->SetFillAmount(0);
}

bool UIObjectAssetLoadingStatus::PreDownload(IngameAssetsLoader& loader, const RowPtr<TableHeader_FieldData>& field,
                                             Delegate<void()> onDone) {
  const auto seed = static_cast<int>(Time::RealNow() * 1000);
  const bool mustWait = loader.CheckExistPreDownloadData(
      seed, field, {this, &UIObjectAssetLoadingStatus::UpdateAssetLoadingGauge}, onDone);
  // Shows an empty gauge at once, without waiting for the first progress report; with nothing to
  // wait for, the start button stays.
  if (mustWait) UpdateAssetLoadingGauge(0);
  return mustWait;
}
