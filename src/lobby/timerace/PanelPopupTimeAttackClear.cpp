/*
 * Shows the player's clear time for the latest season each time the panel opens, and closes on
 * btnOk or on escape, which acts as a click while that button is active.
 */
#include "lobby/timerace/PanelPopupTimeAttackClear.h"

#include "core/account/RankUserItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/TimeRaceSeason.h"
#include "shell/sound/SoundManager.h"

void PanelPopupTimeAttackClear::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnOk).onClick = {this, &PanelPopupTimeAttackClear::OnClickOk};
}

void PanelPopupTimeAttackClear::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const auto item = TimeRaceSeason::MyItem();
  // With no item for the season, 0 ticks are formatted instead of leaving the previous text.
  labelRecord->SetText(TimeRaceSeason::RecordTime(item ? item->GetCallengeClearTicks() : 0));
}

void PanelPopupTimeAttackClear::OnEventEscape() {
  if (btnOk->IsActiveInHierarchy()) OnClickOk(*btnOk);
}

void PanelPopupTimeAttackClear::OnClickOk(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
