/*
 * Gives the shop's pages their common reactions to a purchase: a reload when the number of
 * one-time purchases changes, and a popup of the gains when a purchase succeeds.
 */
#include "economy/shop/PanelPopupShopCommon.h"

#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "online/session/MessageBindings.h"

// Does nothing by default, so a page without a product list, such as PanelPopupShopMain, can
// receive the reload call too.
void PanelPopupShopCommon::LoadData(bool /*reflesh*/) {}

Enum_ItemType PanelPopupShopCommon::GetItemType(int id) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
  // An unknown id gives the enum's zero value, not an error.
  return item ? item->ItemType : Enum_ItemType{};
}

void PanelPopupShopCommon::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::NotifyPurchaseInfo, eMethodSequence::Third, &PanelPopupShopCommon::OnNotifyPurchaseInfo);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelPopupShopCommon::OnPurchaseItemResult);
}

void PanelPopupShopCommon::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  m_count = UserManager::Instance().GetNonRepurchaseCount();
}

void PanelPopupShopCommon::OnOut() {
  Super::OnOut();
  m_count = 0;
}

void PanelPopupShopCommon::OnNotifyPurchaseInfo() {
  const int count = UserManager::Instance().GetNonRepurchaseCount();
  // With 2 counted on opening, a message that finds 3 reloads the page; a further one that still
  // finds 3 does not.
  if (count == m_count) return;
  m_count = count;
  LoadData(false);
}

void PanelPopupShopCommon::OnPurchaseItemResult(const Pack_PurchaseItems& result) {
  if (result.errCode != ErrCode::ErrorNone) return;
  GlobalData::Instance().ShowPopupGainedItemStatus(result.DicUpdatePlayerStat, result.DicUpdateItemAmount,
                                                   result.paybackInfos);
}
