/*
 * Carries out the steps that the wheels share: finding the price row, paying, asking for the spin,
 * and judging the purchase answer. It holds no state of its own; the wheel passes in its kind, its
 * widgets and its pending price row. A wheel takes the row from PriceRowOf, hands it to
 * PayForSpin, and later gives the answer to TakePurchaseAnswer. Only when that says Paid does the
 * wheel go on to SendSpinRequest; a ticket skips the payment altogether.
 */
#include "economy/roulette/RouletteSpin.h"

#include "base/Enum.h"
#include "core/account/Prices.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "economy/roulette/PanelPopupRouletteInfo.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/store/InAppManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "online/account/AccountNetworkFrame.h"
#include "services/achievements/PlayGameManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

using enum Enum_RouletteType;

namespace {

constexpr const char* kStoreSpot = "lobby";

// The gold wheel has no case of its own and takes the default, as would a kind added later.
AnalyticsDefine::LabelValue LabelOf(Enum_RouletteType kind) {
  switch (kind) {
    case FreeRoulette: return AnalyticsDefine::LabelValue::Free;
    case LuxuryRoulette: return AnalyticsDefine::LabelValue::Luxury;
    case CashRoulette: return AnalyticsDefine::LabelValue::Cash;
    default: return AnalyticsDefine::LabelValue::Gold;
  }
}

}  // namespace

namespace RouletteSpin {

// The 0 for a missing row also means "no purchase pending" to TakePurchaseAnswer, so a real price
// row must have another id.
int PriceRowOf(Enum_RouletteType kind) {
  const auto roulette = RouletteRows::FirstOf(kind);
  return roulette ? roulette->StoreTableID : 0;
}

// The two ways exclude each other: a store product returns before the account request, so one
// press never pays twice. Touches are blocked before the store is called.
void PayForSpin(int storeId, const TableHeader_Store_New4& product) {
  if (StaticUtil::IsIAP(storeId)) {
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(product.ProductID, "", kStoreSpot);
    GoogleAnalytics::SendEventPurchase(product.ProductID, product.Amount);
    return;
  }
  AccountNetworkFrame::Instance().RequestPurchaseItem(storeId, "", 0);
}

// The icon may be missing, as on a wheel that shows no price. The sprite name is changed only when
// there is an icon to show.
void ShowPriceIcon(Enum_RouletteType kind, Sprite* icon) {
  if (!icon) return;
  const std::optional<std::string> name = RouletteRows::PriceIcon(kind);
  icon->Node().SetActive(name.has_value());
  if (name) icon->SetSpriteName(*name);
}

void ShowRewardList(Enum_RouletteType kind) {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_POPUP);
  if (auto* info = PopupUI::Instance().GetPanel<PanelPopupRouletteInfo>("PanelPopupRouletteInfo")) {
    info->SetData(kind);
    UIPopupPanelManager::PlayPopup(info);
  }
}

void ShowPurchaseError() { PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError")); }

// A wheel sets its own is_spin before calling this, because its Spin ignores a result that it did
// not ask for.
void SendSpinRequest(Enum_RouletteType kind) {
  GoogleAnalytics::SendEvent(EnumName(AnalyticsDefine::Category::User), EnumName(AnalyticsDefine::Action::PlayRoulette),
                             EnumName(LabelOf(kind)));
  AccountNetworkFrame::Instance().RequestRoulette(kind);
}

// The free wheel has its own achievement; the other kinds all count toward the premium one.
void CountSpin(Enum_RouletteType kind) {
  if (PlayGameManager* achievements = PlayGameManager::Instance()) {
    achievements->AchievementIncrement(kind == FreeRoulette ? eAchievementEvent::FreeRoulettle
                                                            : eAchievementEvent::PremiumRoulettle);
  }
}

// The clip must be playing before the wheel starts the sequence that waits for it, since that
// sequence ends as soon as IsPlaying is false. The rewind makes a clip that was left partway start
// over.
void PlayCollectClip(const Delegate<void(bool is_colelct)>& callback, Animation& animation, const char* clip) {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
  if (callback) callback(false);
  animation.Rewind(clip);
  animation.Play(clip);
}

// Changes the caller's storeId, so a repeated answer is ignored. With storeId 12, an answer for
// row 30 is NotOurs and 12 stays pending; one for row 12 without an error clears it to 0 and
// returns Paid, unless 12 is a store product.
PurchaseAnswer TakePurchaseAnswer(int& storeId, const Pack_PurchaseItems& packet) {
  if (storeId == 0 || packet.shopID != storeId) return PurchaseAnswer::NotOurs;
  if (packet.errCode != ErrCode::ErrorNone) {
    storeId = 0;
    return PurchaseAnswer::Refused;
  }
  if (StaticUtil::IsIAP(storeId)) return PurchaseAnswer::NotOurs;  // spun when the store hands the product over
  storeId = 0;
  return PurchaseAnswer::Paid;
}

}  // namespace RouletteSpin
