/*
 * Leads the player through a notice in timed steps: an offer, an answer, and a message about the
 * outcome. Show picks the offer, and OfferArrows or OfferRepair fills in its labels. Play starts a
 * clip and uses Invoke to schedule the step that follows it, while a tap on a button moves on
 * sooner. m_type remembers which offer is up, so that the shared buttons and Decline act on the
 * right item. Finish hides the notice, and after an arrow notice FinishAndCheckBow may go straight
 * on to the bow.
 */
#include "hud/items/UIObjectIngameNoti.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/Replay.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MatchNetworkFrame.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"

namespace {

// The length of this clip is also the time that the player has to answer.
constexpr std::string_view kOfferClip = "PopupRechargeNoti";
constexpr std::string_view kMessageClip = "PopupRechargeLabel";

// Terms
constexpr std::string_view kArrowsLater = "Ingame_RechargeMsg1";
constexpr std::string_view kArrowsLow = "Ingame_RechargeMsg2";
constexpr std::string_view kBowBroken = "Ingame_RechargeMsg4";
constexpr std::string_view kBowRepaired = "Ingame_RechargeMsg5";
constexpr std::string_view kBowLater = "Ingame_RechargeMsg6";
constexpr std::string_view kBowRepairedAutomatically = "Ingame_RechargeMsg7";
constexpr std::string_view kArrowsBought = "Ingame_RechargeMsg8";
constexpr std::string_view kNoChips = "Ingame_RechargeMsg9";
constexpr std::string_view kNoCash = "Ingame_RechargeMsg10";
constexpr std::string_view kRepairCaption = "Ingame_RechargeButton1";
constexpr std::string_view kRefillCaption = "Ingame_RechargeButton2";

Player& Local() { return *UserManager::LocalPlayer(); }

bool IsRunningOut(Enum_EquipType type) { return Local().GetDurableEquipItem(type); }

int RepairCost(const GameItem& bow) { return StaticUtil::GetRecoverValue(bow, 0); }

bool CanPayRepair(const GameItem& bow) { return Local().GetDisplayChipValue() >= RepairCost(bow); }

// Gives the term that says how it went.
std::string_view Refill(int arrowId) {
  const auto pack = TableDataManager::GetShopDataForRecover(arrowId);
  // Missing packs and purchase limits are checked before the price, and cash before chips, so a
  // player who is short of both is told about cash.
  if (!pack || !UserManager::Instance().IsPurchasable(pack->ID)) return kArrowsLater;
  if (Local().Cash() < pack->Cash) return kNoCash;
  if (pack->Chip > 0 && Local().GetDisplayChipValue() < pack->Chip) return kNoChips;

  const int before = Local().GetCount(arrowId);
  AccountNetworkFrame::Instance().RequestPurchaseItem(pack->ID);  // settled when it returns
  // The outcome is read from the count, not from a result: 30 arrows before and 60 after give
  // kArrowsBought, 30 and 30 give kArrowsLater.
  return Local().GetCount(arrowId) > before ? kArrowsBought : kArrowsLater;
}

}  // namespace

void UIObjectIngameNoti::Show() {
  // A notice that is already playing is left alone, so repeated calls do not restart its clip.
  if (m_playing_noti || GlobalData::Instance().game_mode == CommonDefines::GameMode::Offline) return;
  if (IsRunningOut(Enum_EquipType::Arrow)) {
    OfferArrows();
  } else if (IsRunningOut(Enum_EquipType::Bow)) {
    OfferRepair();
  }
}

void UIObjectIngameNoti::ResetBowNoti() {
  Finish();
  // Lifts both refusals, the one for arrows as well as the one for the bow.
  m_show_bow_noti = m_show_arrow_noti = true;
  objBowWarning->SetActive(false);
}

void UIObjectIngameNoti::OnCreate() {
  for (SceneObject* button : {btnRechargeOk, btnRechargeLater}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectIngameNoti::OnClickBtn};
  }
}

void UIObjectIngameNoti::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnRechargeLater) return Decline();
  m_type == Enum_EquipType::Arrow ? BuyArrows() : BuyRepair();
}

void UIObjectIngameNoti::OfferArrows() {
  // Once declined, the refill is not offered again until ResetBowNoti.
  if (!m_show_arrow_noti) return;
  HapticManager::Instance().Play(HapticManager::Type::Notification_warning);
  // Set before the first path into Decline, which reads it to choose the message and the flag to
  // clear.
  m_type = Enum_EquipType::Arrow;

  const auto quiver = Local().GetEquipGameItem(m_type);
  const auto pack = TableDataManager::GetShopDataForRecover(quiver->TableID);
  if (!pack) return Decline();
  // Only one price is shown, and cash goes first: Cash 5 shows 5 beside the cash icon, while Cash
  // 0 with Chip 1200 shows 1,200 beside the chip icon.
  if (pack->Cash > 0) {
    ShowPrice(CommonDefines::DEFAULT_CASH_ICON_SMALL, pack->Cash);
  } else {
    ShowPrice(CommonDefines::DEFAULT_CHIP_ICON_SMALL, pack->Chip);
  }
  ShowOffer(*quiver, kArrowsLow, kRefillCaption);
}

void UIObjectIngameNoti::OfferRepair() {
  const auto bow = Local().GetEquipGameItem(Enum_EquipType::Bow);
  // No offer is made without a bow, for a bow that does not wear, or after the repair was
  // declined.
  if (!m_show_bow_noti || !bow || !bow->Wears()) return;
  HapticManager::Instance().Play(HapticManager::Type::Notification_warning);
  m_type = Enum_EquipType::Bow;

  // The warning goes on ahead of both paths and outlasts a refusal. A successful Repair or
  // ResetBowNoti takes it off.
  objBowWarning->SetActive(true);
  if (bow->IsAutoRecover) return RepairAutomatically(*bow);
  ShowPrice(CommonDefines::DEFAULT_CHIP_ICON_SMALL, RepairCost(*bow));
  ShowOffer(*bow, kBowBroken, kRepairCaption);
}

void UIObjectIngameNoti::ShowOffer(const GameItem& item, std::string_view term, std::string_view captionTerm) {
  labelRecharge->SetTerm(term);
  labelName->SetTerm(item.TableInfo()->ItemDisplayName);
  labelRechargeOk->SetTerm(captionTerm);
  // Letting the clip run out counts as "later", since Decline is the step that follows.
  Play(kOfferClip, &UIObjectIngameNoti::Decline);
}

void UIObjectIngameNoti::ShowPrice(std::string_view icon, int price) {
  sprIcon->SetSpriteName(icon);
  labelPrice->SetText(Format("{0:#,0}", price));
}

void UIObjectIngameNoti::BuyArrows() {
  // FinishAndCheckBow follows whether or not the arrows were bought, so a worn bow still gets its
  // offer.
  ShowMessage(Refill(Local().GetEquipId(Enum_EquipType::Arrow)), &UIObjectIngameNoti::FinishAndCheckBow);
}

void UIObjectIngameNoti::BuyRepair() {
  const auto bow = Local().GetEquipGameItem(Enum_EquipType::Bow);
  // The offer is shown without looking at the player's chips, so they are checked here, before a
  // request is sent. Neither failure clears m_show_bow_noti, so a later Show can offer the repair
  // again.
  if (!CanPayRepair(*bow)) return ShowMessage(kNoChips, &UIObjectIngameNoti::Finish);
  if (!Repair(*bow)) return ShowMessage(kBowLater, &UIObjectIngameNoti::Finish);
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_BUYTIMEARROW);
  ShowMessage(kBowRepaired, &UIObjectIngameNoti::Finish);
}

// Repairs without asking. When the chips fall short, it requests that automatic repair be switched
// off for this bow, and two messages follow each other: kNoChips, then kBowLater through Decline,
// which also stops further offers.
void UIObjectIngameNoti::RepairAutomatically(const GameItem& bow) {
  if (!CanPayRepair(bow)) {
    MatchNetworkFrame::Instance().RequestItemAutoRecoverUpdate(bow.TableID, false);
    return ShowMessage(kNoChips, &UIObjectIngameNoti::Decline);
  }
  Repair(bow) ? ShowMessage(kBowRepairedAutomatically, &UIObjectIngameNoti::Finish) : Decline();
}

bool UIObjectIngameNoti::Repair(const GameItem& bow) {
  // Cleared first, so that an earlier success cannot pass for this one. The result is read right
  // after the request returns, so OnRecoverItemResult has to run within that call.
  m_isRepaired = false;
  NetworkManager::Instance().RequestRecoverItem({this, &UIObjectIngameNoti::OnRecoverItemResult}, bow.TableID);
  objBowWarning->SetActive(!m_isRepaired);
  return m_isRepaired;
}

void UIObjectIngameNoti::OnRecoverItemResult(const Pack_ErroCodeInt32& packet) {
  m_isRepaired = packet.errCode == ErrCode::ErrorNone;
}

// Reached by the "later" button, by an offer that runs out, and by offers that cannot go through.
// The flag it clears keeps the same offer from returning before ResetBowNoti.
void UIObjectIngameNoti::Decline() {
  if (m_type == Enum_EquipType::Arrow) {
    m_show_arrow_noti = false;
    ShowMessage(kArrowsLater, &UIObjectIngameNoti::FinishAndCheckBow);
  } else {
    m_show_bow_noti = false;
    ShowMessage(kBowLater, &UIObjectIngameNoti::Finish);
  }
}

void UIObjectIngameNoti::ShowMessage(std::string_view term, void (UIObjectIngameNoti::*next)()) {
  labelNoti->SetTerm(term);
  Play(kMessageClip, next);
}

void UIObjectIngameNoti::Play(std::string_view clip, void (UIObjectIngameNoti::*next)()) {
  m_playing_noti = true;
  Replay(*objRechargeNoti);
  // Drops the step that the previous clip had scheduled. Without this, an accepted offer would
  // still be followed by its timed Decline.
  CancelAllInvokes();
  // SafePlay's return value is the delay before the next step.
  Invoke(next, AniUtility::SafePlay(aniCtrl, clip));
}

void UIObjectIngameNoti::Finish() {
  m_playing_noti = false;
  CancelAllInvokes();
  objRechargeNoti->SetActive(false);
}

void UIObjectIngameNoti::FinishAndCheckBow() {
  // Finish comes first because OfferRepair may return without showing anything, and then the
  // notice must already be hidden.
  Finish();
  if (IsRunningOut(Enum_EquipType::Bow)) OfferRepair();
}
