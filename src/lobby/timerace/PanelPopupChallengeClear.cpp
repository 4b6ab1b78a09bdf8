/*
 * Shows the player's clear time for the season each time the popup opens, and closes on the button
 * or on escape.
 */
#include "lobby/timerace/PanelPopupChallengeClear.h"

#include "base/Format.h"
#include "base/TimeSpan.h"
#include "core/account/RankUserItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/timerace/TimeRaceSeason.h"

void PanelPopupChallengeClear::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnOk).onClick = {this, [this](SceneObject&) { Out(); }};
}

void PanelPopupChallengeClear::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const auto item = TimeRaceSeason::MyItem();
  // Without an item the time is zero. 93784 seconds read as 1d 2h 3min 4s.
  const TimeSpan time(item ? item->GetCallengeClearTicks() : 0);
  labelRecord->SetText(
      Format("Your record is {0}d {1}h {2}min {3}s", time.Days(), time.Hours(), time.Minutes(), time.Seconds()));
}
