/*
 * Shows one consumable item and sells more of it. SetOffers takes the item id from the store
 * packs, and Refresh then uses that id to look up the owned count, so it has to come second. A tap
 * goes through Press to onClick, whose handler decides what happens, while the popup's buy buttons
 * are dealt with here in OnClickBuy.
 */
#include "hud/items/UIObjectItemSlot.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

bool CanBuy(int storeId) {
  const auto offer = TableDataManager::GetShopDataByID(storeId);
  const Player& player = *UserManager::LocalPlayer();
  // Both prices must be covered: an offer with Cash 0 and Chip 500 needs at least 500 chips. The
  // null test has to stay in front of the price checks.
  return offer && UserManager::Instance().IsPurchasable(storeId) && player.Cash() >= offer->Cash &&
         player.Chip() >= offer->Chip;
}

}  // namespace

void UIObjectItemSlot::SetOffers(int packId, int largePackId) {
  // ShowOffer sets the id only for a pack that it finds, so without this reset a slot with no
  // valid pack would keep its previous item.
  m_itemId = 0;
  m_packId = packId;
  m_largePackId = largePackId;

  ShowOffer(packId, *labelPopupAmount, *labelPopupCash);
  if (labelPopupAmount5 && labelPopupCash5) ShowOffer(largePackId, *labelPopupAmount5, *labelPopupCash5);
  if (btnPopupBuy5) btnPopupBuy5->SetActive(largePackId != 0);
}

// Leaves the item id and the packs in place; only SetOffers replaces them.
void UIObjectItemSlot::Clear() {
  isAvailable = false;
  m_count = 0;
  objItemBadge->SetActive(false);
}

void UIObjectItemSlot::Refresh() {
  m_count = UserManager::LocalPlayer()->GetCount(m_itemId);
  objItemBadge->SetActive(IsOwned());
  labelItemAmount->SetText(ToText(m_count));
  objItemTutorial->SetActive(TutorialManager::Instance().IsNeedPlayTutorial(tutorial));
}

void UIObjectItemSlot::ShowButton(bool isShown) {
  btnItem->SetActive(isShown);
  // The popup must not outlive its button. Showing the button leaves the popup as it was.
  if (!isShown) ShowPopup(false);
}

void UIObjectItemSlot::ShowReserved(bool isReserved) { objUseItem->SetActive(isReserved); }

void UIObjectItemSlot::ShowPopup(bool isShown) { objPopupItem->SetActive(isShown); }

bool UIObjectItemSlot::IsPopupShown() const { return objPopupItem->IsActiveSelf(); }

void UIObjectItemSlot::Press() {
  SoundManager::Instance().PlayBtnSE(*btnItem);
  objItemTutorial->SetActive(false);
  // Completed before the handler runs, so the tutorial is over even when the handler ignores the
  // tap.
  TutorialManager::Instance().CompleteTutorial(tutorial);
  onClick(*this);
}

void UIObjectItemSlot::OnCreate() {
  TouchArea::Of(*btnItem).onClick = {this, &UIObjectItemSlot::OnClickItem};
  TouchArea::Of(*btnPopupBuy).onClick = {this, &UIObjectItemSlot::OnClickBuy};
  if (btnPopupBuy5) TouchArea::Of(*btnPopupBuy5).onClick = {this, &UIObjectItemSlot::OnClickBuy};
}

void UIObjectItemSlot::OnClickBuy(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  const int storeId = &button == btnPopupBuy ? m_packId : m_largePackId;
  if (CanBuy(storeId)) return AccountNetworkFrame::Instance().RequestPurchaseItem(storeId);
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardCenter2"));
}

void UIObjectItemSlot::ShowOffer(int storeId, Label& amount, Label& price) {
  const auto offer = TableDataManager::GetShopDataByID(storeId);
  const auto item = TableManager::GetItemData(storeId);
  // Both rows are needed. If either is missing, the labels and m_itemId stay untouched.
  if (!offer || !item) return;

  // The pack's store id and the item's own id are kept apart: purchases use the first, counts and
  // use requests the second.
  m_itemId = item->ID;
  labelPopupName->SetTerm(item->ItemDisplayName);
  labelPopupInfo->SetTerm(item->ItemDisplayDesc);
  amount.SetText(Format("X{0:#,0}", offer->Amount));
  price.SetText(Format("{0:#,0.##}", offer->Chip));
}
