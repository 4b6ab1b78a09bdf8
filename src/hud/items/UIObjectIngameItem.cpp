/*
 * Runs the consumable item buttons of a networked match from turn to turn. UpdateData makes the
 * items available again and hides their buttons, SetItemButton brings the buttons out, and
 * SetItemEffect spends what was reserved earlier. A tap travels from the slot through onClick to
 * OnClickItem, which either sends a request or toggles the slot's sale popup. From that request
 * on, m_enableBtn blocks further taps until SetUseBtn, SetReserveBtn, SetUseFailed or Clear lifts
 * it.
 */
#include "hud/items/UIObjectIngameItem.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "hud/common/Replay.h"
#include "hud/items/UIObjectItemSlot.h"
#include "online/account/NetworkManager.h"
#include "online/session/MatchNetworkFrame.h"
#include "play/field/FieldManager.h"

namespace {

// The id at that place of a comma list; 0 where there is none.
int IdAt(std::string_view ids, size_t index) {
  const std::vector<std::string> parts = Text::Split(ids, ',');
  // A part that does not parse as a number also gives 0, so later code has one value to test for
  // "nothing here".
  return index < parts.size() ? Text::TryParse<int>(parts[index]).value_or(0) : 0;
}

}  // namespace

void UIObjectIngameItem::SetData() {
  Super::SetData();
  const FieldManager* field = FieldManager::Instance_noneCreate();
  const std::string packs = field ? field->GetConsumableItemIds() : "";
  const std::string largePacks = field ? field->GetConsumableItemIdsSub() : "";
  // The lists are matched by position: with packs "11,12" and large packs "21", slot 0 gets 11 and
  // 21, slot 1 gets 12 and 0.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetOffers(IdAt(packs, i), IdAt(largePacks, i));
}

void UIObjectIngameItem::Clear() {
  Super::Clear();
  m_enableBtn = true;
  for (UIObjectItemSlot* slot : slots) slot->Clear();
  HideItems();
  ClearUIs();
}

void UIObjectIngameItem::SetBackState(bool isGamePlaying) {
  for (UIObjectItemSlot* slot : slots) {
    // Press ends in OnClickItem, which finds the popup open and so toggles it shut.
    if (slot->IsPopupShown()) slot->Press();
  }
  Super::SetBackState(isGamePlaying);
}

void UIObjectIngameItem::UpdateData(const PlayerPtr& nextPlayer) {
  // A slot without an item stays unavailable, which keeps ShowButtons from ever showing it.
  for (UIObjectItemSlot* slot : slots) slot->isAvailable = slot->ItemId() != 0;
  Super::UpdateData(nextPlayer);
  ClearUIs();
}

void UIObjectIngameItem::SetItemButton() {
  Super::SetItemButton();
  if (!GlobalData::Instance().IsNetPlay()) return HideItems();
  for (UIObjectItemSlot* slot : slots) slot->Refresh();
  ShowButtons(!IsBowDrawn());
  ClosePopups();
}

void UIObjectIngameItem::SetItemEffect() {
  Super::SetItemEffect();
  if (!GlobalData::Instance().IsNetPlay()) return HideItems();
  if (!m_player) return;
  for (UIObjectItemSlot* slot : slots) {
    if (m_player->GetConsumeItemState(slot->ItemId()) == Enum_ConsumeItemState::Reserve) ApplyReserved(*slot);
  }
}

void UIObjectIngameItem::SetPull(bool enabled) {
  const GlobalData& session = GlobalData::Instance();
  // In a networked match the buttons are left as they are while show_intro_camera is set.
  if (!session.IsNetPlay() || !session.show_intro_camera) ShowButtons(enabled && !IsBowDrawn());
  Super::SetPull(enabled);
}

void UIObjectIngameItem::SetUseBtn(int itemId) {
  m_enableBtn = true;
  for (UIObjectItemSlot* slot : slots) {
    if (slot->ItemId() != itemId) continue;
    // Without this, the next SetPull(true) would bring the button back in the same turn.
    slot->isAvailable = false;
    slot->ShowButton(false);
  }
}

// The slot stays available and its button is not hidden, because another tap on a reserved item is
// how Use cancels it.
void UIObjectIngameItem::SetReserveBtn(int itemId, bool enabled) {
  m_enableBtn = true;
  for (UIObjectItemSlot* slot : slots) {
    if (slot->ItemId() == itemId) slot->ShowReserved(enabled);
  }
}

void UIObjectIngameItem::OnCreate() {
  Super::OnCreate();
  for (UIObjectItemSlot* slot : slots) slot->onClick = {this, &UIObjectIngameItem::OnClickItem};
}

void UIObjectIngameItem::OnClickItem(UIObjectItemSlot& slot) {
  if (!m_enableBtn) return;
  // Read before ClosePopups, which closes this slot's popup too. Otherwise a second tap would
  // reopen the popup instead of closing it.
  const bool wasSelling = slot.IsPopupShown();
  ClosePopups();
  if (slot.IsOwned()) return Use(slot);
  slot.ShowPopup(!wasSelling);
}

void UIObjectIngameItem::Use(const UIObjectItemSlot& slot) {
  // Locked before either request goes out, so that an answer arriving during the call is not
  // overwritten by the lock.
  m_enableBtn = false;
  MatchNetworkFrame& frame = MatchNetworkFrame::Instance();
  if (UserManager::LocalPlayer()->GetConsumeItemState(slot.ItemId()) == Enum_ConsumeItemState::Reserve) {
    return frame.RequestUseItemCancel(slot.ItemId());
  }

  frame.RequestUseItem(slot.ItemId());
  if (labelItemUseEffect) labelItemUseEffect->SetTerm(slot.bannerTerm);
  if (objItemUseEffect) Replay(*objItemUseEffect);
}

void UIObjectIngameItem::ApplyReserved(UIObjectItemSlot& slot) {
  const std::shared_ptr<GameItem> item = NetworkManager::Instance().GetMyItem(slot.ItemId());
  if (!item) return Debug::LogError(Format("Not Have ConsumeItem ID => {0}", slot.ItemId()));

  // Drops the reservation, so that the next SetItemEffect does not spend the item again.
  m_player->SetConsumeItemState(slot.ItemId(), Enum_ConsumeItemState::None);
  slot.isAvailable = false;
  slot.ShowReserved(false);
  slot.ShowButton(false);
  m_player->UseItem(*item);
}

// Asking to show is only a permission: each slot must still be available and the player allowed to
// use items. Hiding also closes the slot's popup.
void UIObjectIngameItem::ShowButtons(bool isShown) {
  for (UIObjectItemSlot* slot : slots) slot->ShowButton(isShown && slot->isAvailable && CanUseItems());
}

void UIObjectIngameItem::HideItems() {
  ShowButtons(false);
  if (objItemUseEffect) objItemUseEffect->SetActive(false);
}

void UIObjectIngameItem::ClosePopups() {
  for (UIObjectItemSlot* slot : slots) slot->ShowPopup(false);
}

void UIObjectIngameItem::ClearUIs() {
  ShowButtons(false);
  for (UIObjectItemSlot* slot : slots) slot->ShowReserved(false);
}
