/*
 * Shows one stage's name, mode and fee, and locks the card by the player's chips. Activate leaves
 * the lock as it was, so UpdateLockState has to follow it before IsPlayable can be relied on.
 */
#include "social/friends/UIObjectFriendVenueCard.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "social/friends/FriendVsManager.h"
#include "social/friends/PanelPopUpFloatingVS.h"

void UIObjectFriendVenueCard::Activate(int stage_id) {
  m_id = stage_id;
  m_fee = FriendVsManager::GetTotalFee(stage_id).value_or(0);
  const std::string text = PanelPopUpFloatingVS::GetNotiText(stage_id, "{0}|{1}");
  const auto bar = text.find('|');
  labelName->SetText(bar == std::string::npos ? "" : text.substr(0, bar));
  labelMode->SetText(bar == std::string::npos ? "" : text.substr(bar + 1));
  labelFee->SetText(Format("{0:#,0}", m_fee));
}

void UIObjectFriendVenueCard::Clear() {
  m_id = 0;
  m_fee = 0;
  m_isLocked = true;
  labelName->SetText("");
  labelMode->SetText("");
  labelFee->SetText("");
}

void UIObjectFriendVenueCard::UpdateLockState(std::int64_t chips) {
  // With a fee of 500, 499 chips lock the card and 500 open it.
  m_isLocked = !IsActivated() || chips < m_fee;
  objLock->SetActive(m_isLocked);
}
