#include "economy/roulette/UIObjectRouletteMode.h"

#include <cmath>

#include "base/Enum.h"
#include "core/GlobalData.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/analytics/AnalyticsDefine.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/roulette/PanelPopupRouletteInfo.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRoulettePiece.h"
#include "economy/roulette/UIObjectRouletteReward.h"
#include "economy/store/InAppManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "services/achievements/PlayGameManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/friends/FriendVsManager.h"

using enum Enum_RouletteType;

namespace {

constexpr float kTurn = 360;
constexpr const char* kStoreSpot = "lobby";

AnalyticsDefine::LabelValue LabelOf(Enum_RouletteType kind) {
  switch (kind) {
    case FreeRoulette: return AnalyticsDefine::LabelValue::Free;
    case LuxuryRoulette: return AnalyticsDefine::LabelValue::Luxury;
    case CashRoulette: return AnalyticsDefine::LabelValue::Cash;
    default: return AnalyticsDefine::LabelValue::Gold;
  }
}

}  // namespace

void UIObjectRouletteMode::OnCreate() {
  for (SceneObject* button : {btnInfo, btnSpin, btnCollect}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectRouletteMode::OnClickBtn};
  }
}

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

void UIObjectRouletteMode::ShowPrices() {
  const std::string price = GlobalData::Instance().GetRoulettePrice(m_menu);
  labelPrice->SetText(price);
  labelPriceDisable->SetText(price);
  ShowPriceIcon(m_menu, sprPrice);
  ShowPriceIcon(m_menu, sprPriceDisable);
}

void UIObjectRouletteMode::ShowPriceIcon(Enum_RouletteType kind, Sprite* icon) {
  if (!icon) return;
  const std::optional<std::string> name = RouletteRows::PriceIcon(kind);
  icon->Node().SetActive(name.has_value());
  if (name) icon->SetSpriteName(*name);
}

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
  } else if (!PeriodRewardManager::Instance().IsAvailable(PeriodRewardType::FreeRoulette) &&
             !GlobalData::Instance().HaveRouletteTicket(FreeRoulette)) {
    // A ticket spins the free wheel during its cooldown too: the spin takes the ticket before the free reward.
    objInfoDefault->SetActive(false);
    btnSpin->SetActive(false);
    objBtnSpinDisabled->SetActive(true);
  }
  is_spin = false;
}

void UIObjectRouletteMode::SetPiece() {
  for (const auto& roulette : RouletteRows::AllOf(m_menu)) roulettePiece->SetPieceItems(*roulette, BoardAngle());
}

void UIObjectRouletteMode::OnClickBtn(SceneObject& btn) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayBtnSE(btn);
  if (&btn == btnInfo) {
    sound.PlaySE(AttachedSoundData::UI_POPUP);
    if (auto* info = PopupUI::Instance().GetPanel<PanelPopupRouletteInfo>("PanelPopupRouletteInfo")) {
      info->SetData(m_menu);
      UIPopupPanelManager::PlayPopup(info);
    }
    return;
  }
  if (&btn == btnSpin) {
    SpinButton(false);
    EndEnabled(false);
    if (m_menu == FreeRoulette) {
      if (GlobalData::Instance().HaveRouletteTicket(FreeRoulette)) return RequestRoulette();
      if (const std::optional<int> row = CenterRewards::CenterId(PeriodRewardType::FreeRoulette)) {
        return AccountNetworkFrame::Instance().RequestRecvPeriodReward(*row);
      }
      // No free reward in the game data: the wheel is given back with the reason.
      SpinButton(true);
      EndEnabled(true);
      PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"));
      return;
    }
    if (m_menu == PremiumRoulette || m_menu == LuxuryRoulette) BuySpin();
    return;
  }
  if (&btn == btnCollect && !m_bCollect) {
    m_bCollect = true;
    sound.PlaySE(AttachedSoundData::UI_RECEIVE);
    if (m_callback) m_callback(false);
    animCollect->Rewind(ANI_COLLECT_NAME);
    animCollect->Play(ANI_COLLECT_NAME);
    StartSequence("RouletteCollect", RouletteCollect(animCollect));
  }
}

void UIObjectRouletteMode::BuySpin() {
  const auto roulette = RouletteRows::FirstOf(m_menu);
  store_id = roulette ? roulette->StoreTableID : 0;
  if (!UserManager::Instance().IsPurchasable(store_id)) {
    SpinButton(true);
    EndEnabled(true);
    PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"));
    return;
  }
  if (GlobalData::Instance().HaveRouletteTicket(m_menu)) return RequestRoulette();
  if (const auto product = TableManager::GetData<TableHeader_Store_New4>(store_id)) PayForSpin(store_id, *product);
}

void UIObjectRouletteMode::PayForSpin(int storeId, const TableHeader_Store_New4& product) {
  if (StaticUtil::IsIAP(storeId)) {
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(product.ProductID, "", kStoreSpot);
    GoogleAnalytics::SendEventPurchase(product.ProductID, product.Amount);
    return;
  }
  AccountNetworkFrame::Instance().RequestPurchaseItem(storeId, "", 0);
}

void UIObjectRouletteMode::RequestRoulette() {
  is_spin = true;
  GoogleAnalytics::SendEvent(EnumName(AnalyticsDefine::Category::User), EnumName(AnalyticsDefine::Action::PlayRoulette),
                             EnumName(LabelOf(m_menu)));
  AccountNetworkFrame::Instance().RequestRoulette(m_menu);
}

void UIObjectRouletteMode::Spin(const Pack_ResultRoulette& packet) {
  if (!is_spin) return;
  is_spin = false;
  if (PlayGameManager* achievements = PlayGameManager::Instance()) {
    achievements->AchievementIncrement(m_menu == FreeRoulette ? eAchievementEvent::FreeRoulettle
                                                              : eAchievementEvent::PremiumRoulettle);
  }
  roulettePiece->SetRewardPiece(packet.rewardId, BoardAngle());
  scriptReward->SetData(packet.rewardId);
  animSpin->Play(ANI_NAME[1]);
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
  animSpinBoard->Node().SetLocalEulerAngles({});
  FriendVsManager::Instance().SetPause(false);
  PlayResultAnimation();
}

void UIObjectRouletteMode::PlayResultAnimation() {
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_ROULETTE_END);
  animSpin->Play(ANI_NAME[2]);
  objInfoResult->SetActive(false);  // the result clip brings it in
  if (IsPaidKind()) {
    objInfoDefault->SetActive(true);
    SpinButton(true);
    ShowPrices();
  }
  EndEnabled(true);
}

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
  // Another ticket spins again at once, as on opening.
  const bool hasTicket = GlobalData::Instance().HaveRouletteTicket(FreeRoulette);
  objInfoDefault->SetActive(hasTicket);
  if (hasTicket) SpinButton(true);
}

void UIObjectRouletteMode::OnPurchaseFail() { SpinButton(true); }

void UIObjectRouletteMode::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  if (store_id == 0 || packet.shopID != store_id) return;
  if (packet.errCode != ErrCode::ErrorNone) {
    // Too little to pay, or refused: the player gets the wheel back.
    store_id = 0;
    OnPurchaseFail();
    EndEnabled(true);
    return;
  }
  if (StaticUtil::IsIAP(store_id)) return;  // spun when the store hands the product over
  store_id = 0;
  RequestRoulette();
}

void UIObjectRouletteMode::Clear() {
  StopSequence("RouletteCollect");
  StopSequence("RouletteSpin");
}
