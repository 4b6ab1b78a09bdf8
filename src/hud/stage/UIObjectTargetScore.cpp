/*
 * Shows one target's icon and points, or an empty mark. SetTargetEmpty wipes icon and points
 * whatever its argument, so it has to come before SetData.
 */
#include "hud/stage/UIObjectTargetScore.h"

#include "engine/widgets/Label.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/AssetTypes.h"

void UIObjectTargetScore::SetData(const std::string& resourcesName, std::string_view point) {
  loaderTargetIcons->SetUIImage(ObjType::TargetIcon, resourcesName, SaveFlag::Global);
  labelTargets->SetText(point);
}

void UIObjectTargetScore::SetTargetEmpty(bool enabled) {
  objTargetEmpty->SetActive(enabled);
  loaderTargetIcons->Clear();
  labelTargets->SetText("");
}
