/*
 * Offers extra time or extra arrows and hands the player's answer to the callback given in
 * SetData. SetData looks up the offer in the store table and keeps its id, kind and amount for
 * later. An ad, a purchase of the offered id and the close button all end in ExecuteCallback,
 * which answers and closes the popup, while a visit to the shop leaves it waiting. The static
 * lookups work without an open popup.
 */
#include "hud/stage/PanelPopupLastItem.h"

#include <utility>
#include <vector>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "services/ads/AdsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

using Offer = RowPtr<TableHeader_Store_New4>;

constexpr float kContinueVoiceDelay = 0.5f;

Enum_ItemType RemedyFor(Enum_ConstraintType type) {
  switch (type) {
    case Enum_ConstraintType::Time: return Enum_ItemType::SinglePlayTimeCountAdd;
    case Enum_ConstraintType::Count: return Enum_ItemType::SinglePlayArrowCountAdd;
  }
  return Enum_ItemType::Max;
}

// In table order.
std::vector<Offer> OffersOf(Enum_ItemType type) {
  std::vector<Offer> offers;
  for (const Offer& row : TableManager::GetRows<TableHeader_Store_New4>()) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(row->ItemTableID);
    if (!item) {
      // A store row that names a missing item is logged and passed over, so the other offers can
      // still be found.
      Debug::LogError(Format("Not Exist Store item ID!! >> {0}", row->ItemTableID));
    } else if (item->ItemType == type) {
      offers.push_back(row);
    }
  }
  return offers;
}

std::string PriceOf(const Offer& offer) {
  if (StaticUtil::IsIAP(offer->ID)) return TableManager::GetIAPValue(offer);
  // Cash goes before chips, which are shown only when the cash price is not above zero. A price of
  // 1200 reads 1,200.
  return Format("{0:#,0}", offer->Cash > 0 ? offer->Cash : offer->Chip);
}

}  // namespace

int PanelPopupLastItem::GetStoreID(Enum_ConstraintType type) {
  const std::vector<Offer> offers = OffersOf(RemedyFor(type));
  // The first offer of the kind, while FindOffer takes the last; with several in the table the two
  // differ. 0 stands for none.
  return offers.empty() ? 0 : offers.front()->ID;
}

Offer PanelPopupLastItem::FindOffer(Enum_ItemType type) {
  const std::vector<Offer> offers = OffersOf(type);
  return offers.empty() ? nullptr : offers.back();
}

void PanelPopupLastItem::SetData(Enum_ConstraintType type, CallbackLastItem callback) {
  m_callback = std::move(callback);
  m_type = RemedyFor(type);
  const bool isTime = type == Enum_ConstraintType::Time;
  objItemTime->SetActive(isTime);
  // Anything but time is shown as arrows, and the choice of label below follows the same flag.
  objItemArrow->SetActive(!isTime);

  const Offer offer = FindOffer(m_type);
  // Without an offer the popup still fills in, with id 0, no price and an amount of +0.
  m_store_id = offer ? offer->ID : 0;
  m_value = offer ? offer->Amount : 0;
  labelCash->SetText(offer ? PriceOf(offer) : "");
  (isTime ? labelTime : labelArrowCount)->SetText(Format("+{0}", m_value));
  ShowOwnCash();
}

void PanelPopupLastItem::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelPopupLastItem::OnPurchaseItemResult);
}

void PanelPopupLastItem::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnBuy, btnClose, btnShop}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupLastItem::OnClickBtn};
  }
}

void PanelPopupLastItem::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  SoundManager::Instance().PlayClip(AttachedSoundData::UI_TURN_OUT);
}

void PanelPopupLastItem::OnFocus() {
  Super::OnFocus();
  // The balance may have changed while another popup, such as the shop, was in front.
  ShowOwnCash();
}

void PanelPopupLastItem::OnEventEscape() {
  // Escape counts as a touch on the close button, sound and refusal included, but only while that
  // button can be seen.
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

// The ad starts at once with sound of its own, so only the other two buttons click.
void PanelPopupLastItem::OnClickBtn(SceneObject& button) {
  if (&button == btnBuy) {
    // The popup stays open behind the ad, whose outcome becomes the answer.
    return AdsManager::Instance().Show(AdsManager::kLastChance, {this, &PanelPopupLastItem::ExecuteCallback});
  }
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnShop) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardCenter2"));
  } else {
    ExecuteCallback(false);
  }
}

void PanelPopupLastItem::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  // A failed purchase, or one of something else, leaves the offer standing.
  if (packet.errCode != ErrCode::ErrorNone || packet.shopID != m_store_id) return;
  ExecuteCallback(true);
  // The delay lets the sound that ExecuteCallback has just started come first.
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_COUNTINUE, kContinueVoiceDelay);
}

void PanelPopupLastItem::ExecuteCallback(bool enabled) {
  // Taken out of the member before the call, so that one SetData's callback cannot run twice.
  const CallbackLastItem callback = std::exchange(m_callback, nullptr);
  if (callback && enabled) SoundManager::Instance().PlaySE(AttachedSoundData::SE_BUYTIMEARROW);
  // The kind and amount go along with a refusal too, so the receiver has to look at the flag
  // first.
  callback(enabled, m_type, m_value);
  Out();
}

void PanelPopupLastItem::ShowOwnCash() { labelMyCash->SetText(UserManager::LocalPlayer()->GetDisplayCash()); }
