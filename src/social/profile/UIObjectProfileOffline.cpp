/*
 * Shows the offline ticket count and the time to the next ticket, and plays a sound when a button
 * is tapped. SetStaminaTimer shows, hides and fills the countdown, while SetData can only hide it,
 * once the count is full.
 */
#include "social/profile/UIObjectProfileOffline.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

namespace {

std::string LargestUnit(TimeSpan span) {
  // The largest unit above zero wins and the rest is dropped: 1 h 59 min reads "1H", 59 s reads
  // "59S".
  if (span.Hours() > 0) return Format("{0}H", span.Hours());
  if (span.Minutes() > 0) return Format("{0}M", span.Minutes());
  return Format("{0}S", span.Seconds());
}

}  // namespace

void UIObjectProfileOffline::OnCreate() {
  for (SceneObject* button : {btnCash, btnChip, btnStamina}) {
    TouchArea::Of(*button).onClick = [](SceneObject& sender) { SoundManager::Instance().PlayBtnSE(sender); };
  }
}

void UIObjectProfileOffline::SetData(const User& data) {
  // Super::SetData is not called, so name, photo, level and record are not written here.
  if (!labelStamina || !data || !data->playerData) return;
  const int maximum = TableManager::GetConfigValue<int>("Stamina_Max");
  labelStamina->SetText(Format("{0}/{1}", data->playerData->GetDisplayStamina(), maximum));
  if (data->playerData->Stamina >= maximum) objStaminaRecoverTime->SetActive(false);
}

void UIObjectProfileOffline::SetStaminaTimer(bool enabled, TimeSpan staminaTime) {
  objStaminaRecoverTime->SetActive(enabled);
  if (enabled) labelStaminaRecoverTime->SetText(LargestUnit(staminaTime));
}
