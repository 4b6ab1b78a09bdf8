/*
 * Runs the cash wheel, whose board lights lamps instead of turning. A press locks the button and
 * the popup's exit, then checks the price row, the ticket and the purse, in that order, before
 * paying. RequestRoulette sets is_spin, and Spin takes a server result only while it is set. The
 * piece object plays the spin and calls PlayResultAnimation when done; the prize then stays up
 * until the player collects it. The Collect sequence restores the wheel for the next spin.
 */
#include "economy/roulette/UIObjectRouletteModeCash.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/RouletteSpin.h"
#include "economy/roulette/UIObjectRoulettePieceCash.h"
#include "economy/roulette/UIObjectRouletteReward.h"
#include "economy/shop/PanelPopupShopList.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/FriendVsManager.h"

using enum Enum_RouletteType;

namespace {

// A shop panel that cannot be had is skipped; the caller has already given the wheel back by then.
void OpenShop(const char* name) {
  auto* shop = PopupUI::Instance().GetPanel<PanelPopupShopList>(name);
  if (!shop) return;
  shop->SetData({});
  UIPopupPanelManager::PlayPopup(shop);
}

}  // namespace

void UIObjectRouletteModeCash::OnCreate() {
  for (SceneObject* button : {btnSpin, btnInfo, btnCollect}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectRouletteModeCash::OnClickBtn};
  }
}

void UIObjectRouletteModeCash::EndEnabled(bool enabled) const {
  if (m_end_callback) m_end_callback(enabled);
}

void UIObjectRouletteModeCash::SpinButton(bool enabled) {
  btnSpin->SetActive(enabled);
  objBtnSpinDisabled->SetActive(!enabled);
}

// Used on every path of a spin press that ends before a payment or request, and again when the
// payment is refused.
void UIObjectRouletteModeCash::GiveSpinBack() {
  SpinButton(true);
  EndEnabled(true);
}

void UIObjectRouletteModeCash::View(RouletteRewardCallback callback, RouletteEndCallback end_callback) {
  m_callback = std::move(callback);
  m_end_callback = std::move(end_callback);
  m_bCollect = false;
  objDefault->SetActive(true);
  objResult->SetActive(false);
  SpinButton(true);
  ShowPrice();
  SetPiece();
  if (m_callback) m_callback(false);
  // Makes Spin ignore a result that was asked for before the wheel was shown again.
  is_spin = false;
}

void UIObjectRouletteModeCash::ShowPrice() {
  labelPrice->SetText(GlobalData::Instance().GetRoulettePrice(CashRoulette));
  RouletteSpin::ShowPriceIcon(CashRoulette, sprPrice);
}

// Every row of the kind is applied to the same roulettePiece in table order, the last one last.
void UIObjectRouletteModeCash::SetPiece() {
  for (const auto& roulette : RouletteRows::AllOf(CashRoulette)) roulettePiece->SetPieceItems(*roulette);
}

void UIObjectRouletteModeCash::OnClickBtn(SceneObject& btn) {
  if (&btn == btnInfo) return RouletteSpin::ShowRewardList(CashRoulette);
  if (&btn == btnCollect) {
    if (m_bCollect) return;
    // Cleared only at the end of Collect, so pressing again while the clip runs has no effect.
    m_bCollect = true;
    RouletteSpin::PlayCollectClip(m_callback, *animCollect, ANI_COLLECT_NAME);
    StartSequence("Collect", Collect(animCollect));
    return;
  }
  if (&btn != btnSpin) return;

  SoundManager::Instance().PlayBtnSE(btn);
  // Locked ahead of the checks below, each of which must therefore give the spin back before it
  // returns early.
  SpinButton(false);
  EndEnabled(false);
  store_id = RouletteSpin::PriceRowOf(CashRoulette);
  const auto product = TableManager::GetData<TableHeader_Store_New4>(store_id);
  if (!product || !UserManager::Instance().IsPurchasable(store_id)) {
    GiveSpinBack();
    RouletteSpin::ShowPurchaseError();
    return;
  }
  // A ticket spins whatever the purse holds.
  if (GlobalData::Instance().HaveRouletteTicket(CashRoulette)) return RequestRoulette();

  const Player& player = *UserManager::LocalPlayer();
  // The comparison is strict, so an exact sum is enough: a price of 50 cash passes with 50 and
  // fails with 49. A price of 0 in a currency is never short.
  const bool isShortOfCash = product->Cash > 0 && product->Cash > player.Cash();
  // Chips are looked at only when cash suffices, so at most one flag is set and the cash shop
  // comes first if both run short.
  const bool isShortOfChips = !isShortOfCash && product->Chip > 0 && product->Chip > player.GetDisplayChipValue();
  if (isShortOfCash || isShortOfChips) {
    GiveSpinBack();
    OpenShop(isShortOfChips ? "PanelShopChipIngame" : "PanelShopCashIngame");
    return;
  }
  RouletteSpin::PayForSpin(store_id, *product);
}

// The flag goes up before the request, so that Spin accepts the result.
void UIObjectRouletteModeCash::RequestRoulette() {
  is_spin = true;
  RouletteSpin::SendSpinRequest(CashRoulette);
}

void UIObjectRouletteModeCash::Spin(const Pack_ResultRoulette& packet) {
  if (!is_spin) return;
  is_spin = false;
  RouletteSpin::CountSpin(CashRoulette);
  // Piece and reward view both get the prize before the lamps start, since PlayResultAnimation
  // only reveals what is already filled in.
  roulettePiece->SetData(packet.rewardId);
  scriptReward->SetData(packet.rewardId);
  // No friend's challenge interrupts the lamps.
  FriendVsManager::Instance().SetPause(true);
  // Started after the pause above, because the callback is what lifts that pause.
  roulettePiece->PlaySpin({this, &UIObjectRouletteModeCash::PlayResultAnimation});
}

// Both versions of the spin button are hidden, not just the active one, so the prize has to be
// collected before another spin; Collect brings the button back.
void UIObjectRouletteModeCash::PlayResultAnimation() {
  FriendVsManager::Instance().SetPause(false);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_ROULETTE_END);
  objResult->SetActive(true);
  animCollect->Rewind(ANI_REWARD_NAME);
  animCollect->Play(ANI_REWARD_NAME);
  objDefault->SetActive(false);
  btnSpin->SetActive(false);
  objBtnSpinDisabled->SetActive(false);
  EndEnabled(true);
}

// Waits for the clip that OnClickBtn has just started, then swaps the result for the default view.
// The price is read anew because the spin may have used up a ticket, which changes the icon.
Sequence UIObjectRouletteModeCash::Collect(Ref<Animation> animation) {
  while (animation && animation->IsPlaying()) co_await NextFrame();
  m_bCollect = false;
  objResult->SetActive(false);
  objDefault->SetActive(true);
  SpinButton(true);
  ShowPrice();
  EndEnabled(true);
  animReward->Rewind({});
  animReward->Play();
  SetPiece();
}

void UIObjectRouletteModeCash::OnPurchaseFail() { SpinButton(true); }

// An answer for another row changes nothing here. Refused and Paid both leave store_id at 0, so a
// repeat of either is ignored.
void UIObjectRouletteModeCash::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  const RouletteSpin::PurchaseAnswer answer = RouletteSpin::TakePurchaseAnswer(store_id, packet);
  if (answer == RouletteSpin::PurchaseAnswer::Refused) GiveSpinBack();
  if (answer == RouletteSpin::PurchaseAnswer::Paid) RequestRoulette();
}

// The name must stay the one that OnClickBtn passes to StartSequence.
void UIObjectRouletteModeCash::Clear() { StopSequence("Collect"); }
