/*
 * Fills in the chips earned by a share and the daily limit from the configured tables, then closes
 * on OK or escape.
 */
#include "social/friends/PanelPopupShareReward.h"

#include "base/Format.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void PanelPopupShareReward::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnOk).onClick = {this, &PanelPopupShareReward::OnClick};
}

void PanelPopupShareReward::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // The reward of a share, as the reward row of the setting names it.
  const auto reward =
      TableManager::GetData<TableHeader_Reward>(TableManager::GetConfigValue<int>("RewardForFacebookShareCompleted"));
  // A missing reward row shows 0 instead of failing. Thousands are grouped, so 12500 reads 12,500.
  labelReward->SetText(Format("{0:#,0}", reward ? reward->Chip : 0));
  if (labelCountMax)
    labelCountMax->SetText(ToText(TableManager::GetConfigValue<int>("FacebookShareRewardLimitPerDay")));
}

void PanelPopupShareReward::OnEventEscape() {
  // Escape counts as a click on OK, sound included, but only while the button is visible.
  if (btnOk->IsActiveInHierarchy()) OnClick(*btnOk);
}

void PanelPopupShareReward::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
