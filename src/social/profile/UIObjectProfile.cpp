/*
 * Shows the player's currencies, hearts, tickets and experience, and handles the buttons beside
 * them. SetVisualSet chooses the visible blocks, SetNetMode switches between online and offline
 * looks, and SetData fills in the values. The SetStaminaTimer calls keep the recovery countdowns
 * current, separately from SetData. Hearts come from the locally stored saga record, while tickets
 * come from the Player object.
 */
#include "social/profile/UIObjectProfile.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupMultiRecharge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

constexpr const char* kNoAmount = "-";

// A limit missing from the configuration counts as the largest int, in effect no limit.
int Limit(std::string_view key) { return ConfigValues::FindInt(key).value_or(std::numeric_limits<int>::max()); }

// An empty wait hides the block and leaves the label's old text untouched.
void ShowCountdown(SceneObject& block, Label& label, std::optional<TimeSpan> wait) {
  block.SetActive(wait.has_value());
  if (wait) label.SetText(GlobalData::GetEndinTime(*wait));
}

void OfferHearts() {
  if (UserManager::LocalPlayer()->IsHeartMax()) {
    HapticManager::Instance().Play(HapticManager::Type::Notification_error);
    PanelPopupMessage::ShowOk({}, "Max Heart");
    return;
  }
  PanelPopupMultiRecharge::ShowFor(Enum_ProductFamily::Hearts, {}, "PanelPopupMultiRecharge");
}

}  // namespace

// Gives the share of the current level already earned. If this level requires 100 and the next
// 300, then 150 experience gives 50 / 200 = 0.25. A missing row, as after the last level, or two
// equal requirements give 0, which also avoids a division by zero. The result is not clamped, so
// experience outside the level's range gives a value below 0 or above 1.
float UIObjectProfile::ProgressToNextLevel(const Player& player) {
  const auto level = TableManager::GetData<TableHeader_UserLevel>(player.Level);
  const auto next = TableManager::GetData<TableHeader_UserLevel>(player.Level + 1);
  if (!level || !next || next->RequireExp == level->RequireExp) return 0;
  return static_cast<float>(player.Exp - level->RequireExp) / static_cast<float>(next->RequireExp - level->RequireExp);
}

void UIObjectProfile::OnCreate() {
  if (GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) {
    // Without an account they lead nowhere.
    for (SceneObject* button : {btnCash, btnChip, btnHeart}) button->SetActive(false);
    return;
  }
  for (SceneObject* button : {btnCash, btnChip, btnHeart, btnTicket}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectProfile::OnClickBtn};
  }
}

void UIObjectProfile::SetVisualSet(VisualSet type) {
  // Stored first, because SetNetMode and the tests below read it.
  m_visualSet = type;
  SetNetMode(m_isOnline);
  objTicketRoot->SetActive(IsApplyVisualAttrib(VisualSet::Ticket));
  objStaminaRoot->SetActive(IsApplyVisualAttrib(VisualSet::Stamina));
  objChipRoot->SetActive(IsApplyVisualAttrib(VisualSet::Chip));
  objCashRoot->SetActive(false);
  // Shown just when the full profile block is not part of the set.
  if (objPillSpring) objPillSpring->SetActive(!IsApplyVisualAttrib(VisualSet::Profile));
}

// Treats both values as bit flags and is true when they share a bit: a set of 6 contains 2 but not
// 1.
bool UIObjectProfile::IsApplyVisualAttrib(VisualSet type) const {
  return (static_cast<int>(type) & static_cast<int>(m_visualSet)) != 0;
}

void UIObjectProfile::SetNetMode(bool is_online) {
  m_isOnline = is_online;
  ShowLook(objProfileShortRoot, VisualSet::ProfileShort);
  ShowLook(objProfileRoot, VisualSet::Profile);
  // Going online leaves the dashes in place until the next SetData writes the amounts.
  if (is_online) return;
  labelChip->SetText(kNoAmount);
  labelCash->SetText(kNoAmount);
}

// Entry 0 is the online look and entry 1 the offline one. A block outside the set hides both but
// leaves objOffline alone, so it cannot undo what the other block decided.
void UIObjectProfile::ShowLook(const Looks& looks, VisualSet block) {
  const bool isInSet = IsApplyVisualAttrib(block);
  looks.at(0)->SetActive(isInSet && m_isOnline);
  looks.at(1)->SetActive(isInSet && !m_isOnline);
  if (isInSet && objOffline) objOffline->SetActive(!m_isOnline);
}

void UIObjectProfile::SetData(const User& data) {
  // Without a user the previous values stay on display; Clear is what empties them.
  if (!data) return;
  Super::SetData(data);
  // OnClickBtn ignores clicks while this flag is set, so new data makes the buttons respond again.
  m_block = false;
  if (scriptProfileSub) scriptProfileSub->SetData(data);

  const Player* player = data->playerData.get();
  labelCash->SetText(player ? player->GetDisplayCash() : kNoAmount);
  labelChip->SetText(player ? player->GetDisplayChip() : kNoAmount);
  ShowHearts();
  ShowTickets(player);
  ShowExperience(player);
}

void UIObjectProfile::Clear() {
  Super::Clear();
  if (scriptProfileSub) scriptProfileSub->Clear();
  labelCash->SetText({});
  labelChip->SetText({});
}

// Without a saga record the maximum is shown, as if the hearts were full. The countdown is just
// hidden here, and UpdateHeartCountdown is what shows it.
void UIObjectProfile::ShowHearts() {
  const int maximum = Limit("ChallengeSaga_Stamina_Max");
  const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
  labelHeart->SetText(ToText(record ? record->stamina : maximum));
  if (!record || (record->stamina > 0 && record->stamina >= maximum)) objHeartRecoverTime->SetActive(false);
}

void UIObjectProfile::ShowTickets(const Player* player) {
  const int maximum = Limit("Stamina_Max");
  objTicketRecoverTime->SetActive(player && player->Stamina < maximum);
  if (!player) return labelTicket->SetText(kNoAmount);
  // With a maximum of 5, a stamina of 3 is shown as "3/5" and one of 7 as plain "7".
  labelTicket->SetText(Format(player->Stamina > maximum ? "{0}" : "{0}/{1}", player->GetDisplayStamina(), maximum));
}

void UIObjectProfile::ShowExperience(const Player* player) {
  if (!labelExp) return;
  const float progress = player ? ProgressToNextLevel(*player) : 0;
  // The cast cuts off the fraction, so 0.259 is shown as 25%.
  labelExp->SetText(Format("{0}%", static_cast<int>(progress * 100)));
  // A negative progress would mirror the gauge, so its scale stops at 0.
  if (sprExpGauge) sprExpGauge->Node().SetLocalScale({std::max(progress, 0.f), 1, 1});
}

void UIObjectProfile::SetStaminaTimer() {
  UpdateHeartCountdown();
  UpdateTicketCountdown();
}

// Sets both countdowns to the same wait, or hides both when disabled, without consulting the
// records.
void UIObjectProfile::SetStaminaTimer(bool enabled, TimeSpan staminaTime) {
  const std::optional<TimeSpan> wait = enabled ? std::optional(staminaTime) : std::nullopt;
  ShowCountdown(*objHeartRecoverTime, *labelHeartRecoverTime, wait);
  ShowCountdown(*objTicketRecoverTime, *labelTicketRecoverTime, wait);
}

void UIObjectProfile::UpdateHeartCountdown() {
  const std::optional<JSONSaga> record = GlobalData::Instance().GetSagaDataInLocal();
  // Without a record the block stays as ShowHearts left it.
  if (!record) return;
  const std::optional<HeartRules> rules = HeartRules::Find();
  ShowCountdown(*objHeartRecoverTime, *labelHeartRecoverTime, rules ? rules->Wait(*record) : std::nullopt);
}

void UIObjectProfile::UpdateTicketCountdown() {
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  const std::optional<TimeSpan> cycle = ConfigValues::FindSpan("Stamina_Cycle_Time");
  std::optional<TimeSpan> wait;
  if (player && cycle && player->StaminaTime.Ticks() > 0 && player->Stamina < Limit("Stamina_Max")) {
    // What remains of the cycle since StaminaTime: with a cycle of 30 minutes that began 10
    // minutes ago, 20 are left. An unset StaminaTime or a full stamina leaves the wait empty,
    // which hides the countdown.
    wait = *cycle - (GlobalData::Instance().GetServerTime() - player->StaminaTime);
  }
  ShowCountdown(*objTicketRecoverTime, *labelTicketRecoverTime, wait);
}

void UIObjectProfile::OnClickBtn(SceneObject& button) {
  if (m_block) return;
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnCash || &button == btnChip) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardCenter2"));
  } else if (&button == btnHeart) {
    OfferHearts();
  }
}
