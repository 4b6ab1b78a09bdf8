/*
 * Fills a recycling list with the hot-deal rows of one group and runs their purchase. SetData
 * collects and sorts the rows, the list asks OnUpdateItem to load a row into a card, and a touch
 * on a card's button goes through OnClickBtn to DealPurchase. m_SelectedStoreTableID remembers the
 * product asked for, so that OnPurchaseItemResult can tell its own answer from others. Cards are
 * re-checked at once after a purchase, but the rows are re-sorted when the player closes the
 * message.
 */
#include "economy/deals/PanelPopupSpecialOfferMulti.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/DealClock.h"
#include "economy/deals/DealPurchase.h"
#include "economy/deals/UIObjectMultiHotdealItem.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

namespace {

// Rows whose day is not listed sort as if they ran longest, and those of every day next.
constexpr int kNotTodayYears = 10;
constexpr int kEveryDayYears = 1;

// Gives a sort key rather than a real end for two of the cases: a row not on today counts as now
// plus 3650 days, an every-day row as now plus 365, and a weekday row has its true window end.
DateTime WindowEnd(const TableHeader_Hotdeal_New3& row) {
  const int day = GlobalData::GetCurrentDayOfWeek(row.DayOfWeek);
  const DateTime now = Clock::Now();
  if (day == DealClock::kNotToday) return now.AddDays(365.0 * kNotTodayYears);
  if (day == DealClock::kEveryDay) return now.AddDays(365.0 * kEveryDayYears);
  return DealClock::WeekdayWindowEnd(day, row.DayOfWeek);
}

}  // namespace

void PanelPopupSpecialOfferMulti::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelPopupSpecialOfferMulti::OnPurchaseItemResult);
  bind.On(GS2CProtocol::NotifyPurchaseInfo, eMethodSequence::Third, &PanelPopupSpecialOfferMulti::OnNotifyPurchaseInfo);
}

void PanelPopupSpecialOfferMulti::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupSpecialOfferMulti::OnClickBtn};
  wrapContent->onInitializeItem = {this, &PanelPopupSpecialOfferMulti::OnUpdateItem};
  for (UIObjectMultiHotdealItem* card :
       wrapContent->Node().GetComponentsInChildren<UIObjectMultiHotdealItem>(Include::Inactive)) {
    // m_listChilds and btnBuy are filled in step, so the same index means the same card in both.
    // Inactive cards are included, since the list may not be using them yet.
    m_listChilds.emplace_back(card);
    btnBuy.emplace_back(card->btnBuy.Get());
    TouchArea::Of(*card->btnBuy).onClick = {this, &PanelPopupSpecialOfferMulti::OnClickBtn};
  }
}

void PanelPopupSpecialOfferMulti::OnOut() {
  Super::OnOut();
  // Forgetting the product means that an answer arriving after the panel has closed matches
  // nothing and opens no message.
  m_SelectedStoreTableID = 0;
  for (const Ref<UIObjectMultiHotdealItem>& card : m_listChilds) {
    if (card) card->Clear();
  }
}

void PanelPopupSpecialOfferMulti::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupSpecialOfferMulti::SetData(int HotdealGroupID) {
  m_HotdealGroupID = HotdealGroupID;
  m_listHotdealItem.clear();
  for (const auto& row : TableManager::GetRows<TableHeader_Hotdeal_New3>()) {
    if (row->HotdealGroupID == HotdealGroupID) m_listHotdealItem.push_back(row);
  }
  // Sorting has to come before the reset, because the list fills its cards from m_listHotdealItem
  // by position.
  SortMultiHotDealItem();
  wrapContent->ResetContents(static_cast<int>(m_listHotdealItem.size()));
}

void PanelPopupSpecialOfferMulti::SortMultiHotDealItem() {
  const UserManager& users = UserManager::Instance();
  std::ranges::stable_sort(m_listHotdealItem, [&](const auto& a, const auto& b) {
    const bool aBuyable = users.IsPurchasable(a->StoreTableID);
    const bool bBuyable = users.IsPurchasable(b->StoreTableID);
    // Purchasability decides first; the window end only orders rows that are equal in it, with the
    // later end in front.
    if (aBuyable != bBuyable) return aBuyable;
    return WindowEnd(*a) > WindowEnd(*b);
  });
}

void PanelPopupSpecialOfferMulti::UpdateContent() {
  SortMultiHotDealItem();
  wrapContent->RefreshContents(static_cast<int>(m_listHotdealItem.size()));
}

void PanelPopupSpecialOfferMulti::OnUpdateItem(SceneObject& go, int /*wrapIndex*/, int realIndex) {
  auto* card = go.GetComponent<UIObjectMultiHotdealItem>();
  if (!card || m_listHotdealItem.empty()) return;
  const int count = static_cast<int>(m_listHotdealItem.size());
  // The list may count below zero, and % keeps the sign in C++. With 5 rows, index -1 becomes (-1
  // + 5) % 5 = 4, the last row, and 7 becomes 2.
  const TableHeader_Hotdeal_New3& row = *m_listHotdealItem[static_cast<size_t>((realIndex % count + count) % count)];
  card->SetData(row.StoreTableID, row.ImgID, row.HotdealType, row.DayOfWeek);
}

void PanelPopupSpecialOfferMulti::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();
  auto* card = button.GetComponentInParent<UIObjectMultiHotdealItem>();
  // A card under a sold-out or time-out cover reports IsBuyOK() false, so no request leaves for
  // it.
  if (!card || !card->IsBuyOK()) return;
  m_SelectedStoreTableID = card->StoreTableID();
  DealPurchase::OnBuy(card->StoreTableID(), card->PlayType());
}

void PanelPopupSpecialOfferMulti::OnPurchaseItemResult(const Pack_PurchaseItems& answer) {
  // The test for 0 matters because m_SelectedStoreTableID is 0 while nothing is awaited, and an
  // answer with shopID 0 would match it.
  if (answer.errCode != ErrCode::ErrorNone || answer.shopID != m_SelectedStoreTableID || answer.shopID == 0) return;
  m_SelectedStoreTableID = 0;
  for (const Ref<UIObjectMultiHotdealItem>& card : m_listChilds) {
    if (card) card->CheckState();
  }
  PanelPopupMessage::ShowOk(
      Localization::Get("MessageBox_HotdealPurchaseComplete_Title"),
      Format(Localization::Get("MessageBox_HotdealPurchaseComplete_Info"), DealPurchase::DisplayName(answer.shopID)),
      {this, &PanelPopupSpecialOfferMulti::CallBackOk});
}

void PanelPopupSpecialOfferMulti::OnNotifyPurchaseInfo(const Pack_NotifyPurchaseInfo& /*answer*/) {
  for (const Ref<UIObjectMultiHotdealItem>& card : m_listChilds) {
    if (card) card->CheckState();
  }
}
