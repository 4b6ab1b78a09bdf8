/*
 * Lists the store rows of item type Stamina as cards in a wrapping list. LoadData fills m_listData
 * and resets the wrap content, whose slots OnInitializeItem then fills by index. The rows are
 * loaded on awake and on every OnIn, and dropped in OnOut. Purchase results take a separate path
 * that only shows what was gained.
 */
#include "economy/shop/PanelPopupTicket.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

void PanelPopupTicket::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelPopupTicket::OnPurchaseItemResult);
}

void PanelPopupTicket::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupTicket::OnClickClose};
  // Bound before LoadData, so that slots filled while the contents are being reset already have a
  // handler.
  wrapContent->onInitializeItem = {this, &PanelPopupTicket::OnInitializeItem};
  LoadData();
}

void PanelPopupTicket::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  LoadData();
}

void PanelPopupTicket::OnOut() {
  Super::OnOut();
  m_listData.clear();
}

void PanelPopupTicket::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupTicket::LoadData() {
  m_listData.clear();
  for (const TableManager::StoreItem& entry : TableManager::GetStoreItems(Enum_ItemType::Stamina)) {
    m_listData.push_back(entry.store);
  }
  std::ranges::sort(m_listData, {}, &TableHeader_Store_New4::ID);
  wrapContent->ResetContents(static_cast<int>(m_listData.size()));
}

void PanelPopupTicket::OnInitializeItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto* card = slot.GetComponent<UIObjectShopItem>();
  if (!card || m_listData.empty()) return;
  const int count = static_cast<int>(m_listData.size());
  // Maps any index, negative ones included, into 0 to count - 1. With 5 rows, -1 gives (-1 + 5) %
  // 5 = 4 and 7 gives 2. The empty check above also keeps count from being a zero divisor.
  card->Activate(m_listData[static_cast<size_t>((realIndex % count + count) % count)]);
}

void PanelPopupTicket::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}

void PanelPopupTicket::OnPurchaseItemResult(const Pack_PurchaseItems& result) {
  if (result.errCode != ErrCode::ErrorNone) return;
  GlobalData::Instance().ShowPopupGainedItemStatus(result.DicUpdatePlayerStat, result.DicUpdateItemAmount,
                                                   result.paybackInfos);
}
