#include "lobby/menus/UIObjectAssetLoadingStatus.h"

#include "engine/widgets/Sprite.h"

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
