/*
 * Runs a turning wheel from the press on the spin button to the collected prize. View sets it up
 * for a kind; a press then locks the button and the popup's exit and leads, by ticket, period
 * reward or purchase, toward RequestRoulette. That sets is_spin, and Spin accepts a server result
 * only while it is set. Spin places the prize, starts the clips and leaves a sequence to wait for
 * the board, after which PlayResultAnimation frees the exit. Collecting runs a second sequence,
 * which brings the board back and reports true to the popup.
 */
#include "economy/roulette/UIObjectRouletteMode.h"

#include <cmath>

#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/RouletteSpin.h"
#include "economy/roulette/UIObjectRoulettePiece.h"
#include "economy/roulette/UIObjectRouletteReward.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"
#include "social/friends/FriendVsManager.h"

using enum Enum_RouletteType;

namespace {

constexpr float kTurn = 360;

}  // namespace

void UIObjectRouletteMode::OnCreate() {
  for (SceneObject* button : {btnInfo, btnSpin, btnCollect}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectRouletteMode::OnClickBtn};
  }
}

// fmod keeps the sign of its input, hence the added turn: 450 gives 90, and -90 gives 270.
float UIObjectRouletteMode::BoardAngle() const {
  const float angle = std::fmod(objRoulette->LocalEulerAngles().z, kTurn);
  return angle < 0 ? angle + kTurn : angle;
}

void UIObjectRouletteMode::EndEnabled(bool enabled) const {
  if (m_end_callback) m_end_callback(enabled);
}

void UIObjectRouletteMode::SpinButton(bool enabled) {
  btnSpin->SetActive(enabled);
  objBtnSpinDisabled->SetActive(!enabled);
}

// Undoes the two locks that OnClickBtn sets on a spin press, so each path that ends without a spin
// has to come through here.
void UIObjectRouletteMode::GiveSpinBack() {
  SpinButton(true);
  EndEnabled(true);
}

void UIObjectRouletteMode::ShowPrices() {
  const std::string price = GlobalData::Instance().GetRoulettePrice(m_menu);
  labelPrice->SetText(price);
  labelPriceDisable->SetText(price);
  RouletteSpin::ShowPriceIcon(m_menu, sprPrice);
  RouletteSpin::ShowPriceIcon(m_menu, sprPriceDisable);
}

// Both callbacks and the kind are stored first, because SetPiece, ShowPrices and the calls below
// read them.
void UIObjectRouletteMode::View(RouletteRewardCallback callback, RouletteEndCallback end_callback,
                                Enum_RouletteType menu) {
  m_callback = std::move(callback);
  m_end_callback = std::move(end_callback);
  m_menu = menu;
  btnSpin->SetActive(true);
  objInfoDefault->SetActive(true);
  objBtnSpinDisabled->SetActive(false);
  objInfoResult->SetActive(false);
  SetPiece();
  if (m_callback) m_callback(false);
  m_bCollect = false;
  if (IsPaidKind()) {
    ShowPrices();
  } else if (!PeriodRewardManager::Instance().IsAvailable(PeriodRewardType::FreeRoulette)) {
    // While the free spin cools down the wheel rests; a ticket waits for the free spin, and is spun before it.
    objInfoDefault->SetActive(false);
    btnSpin->SetActive(false);
    objBtnSpinDisabled->SetActive(true);
  }
  // A result still on its way from an earlier showing is ignored by Spin from here on.
  is_spin = false;
}

// The rows go one after another, in table order, onto the same roulettePiece, so the last row of
// the kind is applied last. The angle is passed along because the board may have stopped turned
// after an earlier spin.
void UIObjectRouletteMode::SetPiece() {
  for (const auto& roulette : RouletteRows::AllOf(m_menu)) roulettePiece->SetPieceItems(*roulette, BoardAngle());
}

void UIObjectRouletteMode::OnClickBtn(SceneObject& btn) {
  SoundManager::Instance().PlayBtnSE(btn);
  if (&btn == btnInfo) return RouletteSpin::ShowRewardList(m_menu);
  if (&btn == btnSpin) {
    // Locked before any request goes out, so a second press cannot ask for another spin while the
    // first is pending.
    SpinButton(false);
    EndEnabled(false);
    if (m_menu == FreeRoulette) {
      if (GlobalData::Instance().HaveRouletteTicket(FreeRoulette)) return RequestRoulette();
      if (const std::optional<int> row = CenterRewards::CenterId(PeriodRewardType::FreeRoulette)) {
        return AccountNetworkFrame::Instance().RequestRecvPeriodReward(*row);
      }
      // No free reward in the game data: the wheel is given back with the reason.
      GiveSpinBack();
      RouletteSpin::ShowPurchaseError();
      return;
    }
    if (m_menu == PremiumRoulette || m_menu == LuxuryRoulette) BuySpin();
    return;
  }
  // m_bCollect stays set until RouletteCollect ends, so pressing again during the clip does
  // nothing.
  if (&btn == btnCollect && !m_bCollect) {
    m_bCollect = true;
    RouletteSpin::PlayCollectClip(m_callback, *animCollect, ANI_COLLECT_NAME);
    StartSequence("RouletteCollect", RouletteCollect(animCollect));
  }
}

// The price row is checked before the ticket, so a row that cannot be bought gives the wheel back
// even to a ticket holder. store_id is kept in the member because OnPurchaseItemResult compares
// the answer with it.
void UIObjectRouletteMode::BuySpin() {
  store_id = RouletteSpin::PriceRowOf(m_menu);
  if (!UserManager::Instance().IsPurchasable(store_id)) {
    GiveSpinBack();
    RouletteSpin::ShowPurchaseError();
    return;
  }
  if (GlobalData::Instance().HaveRouletteTicket(m_menu)) return RequestRoulette();
  if (const auto product = TableManager::GetData<TableHeader_Store_New4>(store_id)) {
    RouletteSpin::PayForSpin(store_id, *product);
  }
}

void UIObjectRouletteMode::RequestRoulette() {
  is_spin = true;
  RouletteSpin::SendSpinRequest(m_menu);
}

void UIObjectRouletteMode::Spin(const Pack_ResultRoulette& packet) {
  if (!is_spin) return;
  // Cleared at once, so a second result for the same request cannot restart the board.
  is_spin = false;
  RouletteSpin::CountSpin(m_menu);
  // The prize is placed using the angle at which the board still rests, so this must come before
  // the board clip starts.
  roulettePiece->SetRewardPiece(packet.rewardId, BoardAngle());
  scriptReward->SetData(packet.rewardId);
  animSpin->Play(ANI_NAME[1]);
  // b_half swaps the two board clips from spin to spin: the first plays index 0, the second index
  // 1, the third index 0 again. Both calls must see the same value, so it flips after them.
  animSpinBoard->Rewind(ANI_NAME_BOARD[b_half ? 1 : 0]);
  animSpinBoard->Play(ANI_NAME_BOARD[b_half ? 1 : 0]);
  b_half = !b_half;
  StartSequence("RouletteSpin", RouletteSpin(animSpinBoard));
}

Sequence UIObjectRouletteMode::RouletteSpin(Ref<Animation> animation) {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_ROULETTE_PIN);
  // No friend's challenge interrupts the wheel.
  FriendVsManager::Instance().SetPause(true);
  while (animation && animation->IsPlaying()) co_await NextFrame();
  // The board takes over the turntable's angle, a whole number of pieces on, and the turntable rests again.
  objRoulette->SetLocalEulerAngles({0, 0, std::fmod(BoardAngle() + UIObjectRoulettePiece::kSpinTurn, kTurn)});
  // The board now holds the turn, so the turntable inside it goes back to zero in the same step,
  // with no frame between. Left turned, it would add the spin a second time.
  animSpinBoard->Node().SetLocalEulerAngles({});
  FriendVsManager::Instance().SetPause(false);
  PlayResultAnimation();
}

void UIObjectRouletteMode::PlayResultAnimation() {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_ROULETTE_END);
  animSpin->Play(ANI_NAME[2]);
  objInfoResult->SetActive(false);  // the result clip brings it in
  // Paid wheels can be spun again at once, and their prices are read anew because a spent ticket
  // changes the icon. The free wheel skips this and keeps its button locked.
  if (IsPaidKind()) {
    objInfoDefault->SetActive(true);
    SpinButton(true);
    ShowPrices();
  }
  EndEnabled(true);
}

// The prize stays in view until the clip has ended. CollectEnd must follow the lines that show the
// default info, because for the free wheel it hides that info again.
Sequence UIObjectRouletteMode::RouletteCollect(Ref<Animation> animation) {
  while (animation && animation->IsPlaying()) co_await NextFrame();
  objInfoResult->SetActive(false);
  objInfoDefault->SetActive(true);
  m_bCollect = false;
  animSpin->Play(ANI_NAME[0]);  // the board comes to the front again
  CollectEnd();
  if (m_callback) m_callback(true);
}

void UIObjectRouletteMode::CollectEnd() {
  if (m_menu != FreeRoulette) return;
  objInfoResult->SetActive(false);
  objInfoDefault->SetActive(false);
}

void UIObjectRouletteMode::OnPurchaseFail() { SpinButton(true); }

// TakePurchaseAnswer clears store_id on a final answer, so the same answer arriving twice starts
// one spin. NotOurs leaves the wheel as it is.
void UIObjectRouletteMode::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  const RouletteSpin::PurchaseAnswer answer = RouletteSpin::TakePurchaseAnswer(store_id, packet);
  if (answer == RouletteSpin::PurchaseAnswer::Refused) GiveSpinBack();
  if (answer == RouletteSpin::PurchaseAnswer::Paid) RequestRoulette();
}

// The names must match those given to StartSequence in OnClickBtn and Spin.
void UIObjectRouletteMode::Clear() {
  StopSequence("RouletteCollect");
  StopSequence("RouletteSpin");
}
