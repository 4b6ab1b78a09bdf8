/*
 * Runs the popup that refills hearts or tickets, by buying a pack or by watching a video. The
 * family must be set before the popup opens, since OnIn derives the title, cards and video timer
 * from it. A press on the video button mutes the music and may first ask for consent, in which
 * case the policy answer resumes the video with the stored m_type. The outcome then turns the
 * music back on and, on success, asks the server to start the free play. Closing stops the timer
 * and restores the volume as well.
 */
#include "economy/shop/PanelPopupMultiRecharge.h"

#include <algorithm>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/session/MessageBindings.h"
#include "services/ads/AdsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using enum PeriodRewardType;

namespace {

constexpr float kTimerStep = 0.5f;

bool IsTickets(Enum_ProductFamily family) { return family == Enum_ProductFamily::Tickets; }

int VideoOption(Enum_ProductFamily family) {
  const auto row = TableManager::GetData<TableHeader_CommonConfig>(IsTickets(family) ? "TimeRaceVideoStaminaOnOff"
                                                                                     : "ChallengeVideoHeartOnOff");
  // A missing row or a value that is no number counts as 0, which switches the video off.
  return row ? Text::TryParse<int>(row->Value1).value_or(0) : 0;
}

PeriodRewardType VideoRewardOf(Enum_ProductFamily family) {
  return IsTickets(family) ? VideoAd_FreeTimeRace : VideoAd_FreeChallenge;
}

void SetMusicVolume(float volume) {
  SoundManager& sound = SoundManager::Instance();
  // Does nothing unless background music is playing.
  if (AudioSource* music = sound.GetSourceBGM(); music && sound.IsPlayBGM()) music->SetVolume(volume);
}

}  // namespace

const char* PanelPopupMultiRecharge::PanelNameFor(Enum_ProductFamily family) {
  return VideoOption(family) > 0 ? "PanelPopupMultiRecharge" : "PanelPopupMultiRecharge_NoVideo";
}

void PanelPopupMultiRecharge::ShowFor(Enum_ProductFamily family, Delegate<void()> action, const char* panelName) {
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupMultiRecharge>(panelName ? panelName : PanelNameFor(family));
  if (!popup) return;
  // Has to come before PlayPopup, because OnIn reads the family.
  popup->SetProductType(family);
  popup->SetAction(std::move(action));
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupMultiRecharge::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Fifth, &PanelPopupMultiRecharge::OnPurchaseItemResult);
  bind.On(GS2CProtocol::SAGAStartResultWithVideoAd, eMethodSequence::Second,
          &PanelPopupMultiRecharge::OnSAGAStartResultWithVideoAd);
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, eMethodSequence::Third,
          &PanelPopupMultiRecharge::OnPrivacyPolicyUpdateResult);
}

void PanelPopupMultiRecharge::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupMultiRecharge::OnClickBtn};
  // The layout without video may lack this button.
  if (btnVideo) TouchArea::Of(*btnVideo).onClick = {this, &PanelPopupMultiRecharge::OnClickBtn};
}

void PanelPopupMultiRecharge::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  labelTitle->SetTerm(IsTickets(m_productFamily) ? "Ticket" : "Heart");
  // ShowCards appends to m_listData, so without this a second opening would list the packs twice.
  Clear();
  ShowCards();
  if (VideoOption(m_productFamily) > 0) StartSequence("EndInTimer", EndInTimer());
}

void PanelPopupMultiRecharge::OnOut() {
  Super::OnOut();
  Clear();
  SetMusicVolume(1);  // a video that never answered must not leave the music silent
}

void PanelPopupMultiRecharge::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupMultiRecharge::LoadData() { Clear(); }

void PanelPopupMultiRecharge::Clear() {
  m_listData.clear();
  StopSequence("EndInTimer");
}

// The stamina's packs, in the shop's order; the cards left over hide.
void PanelPopupMultiRecharge::ShowCards() {
  const UserManager& users = UserManager::Instance();
  for (const TableManager::StoreItem& entry : TableManager::GetStoreItems(Enum_ItemType::Stamina)) {
    if (users.IsPurchasable(entry.store->ID) && entry.store->ProductFamily == m_productFamily) {
      m_listData.push_back(entry.store);
    }
  }
  // Packs with equal DisplayOption keep the order in which the table gave them.
  std::ranges::stable_sort(m_listData, {}, &TableHeader_Store_New4::DisplayOption);
  // Walks the cards and not the packs. With three cards and two packs the third card is hidden and
  // cleared; with four packs the last one is not shown.
  for (size_t card = 0; card < shopItems.size(); ++card) {
    const bool isUsed = card < m_listData.size();
    shopItems[card]->Node().SetActive(isUsed);
    isUsed ? shopItems[card]->Activate(m_listData[card]) : shopItems[card]->Clear();
  }
  if (objNoPack) objNoPack->SetActive(m_listData.empty());
  if (sprNoPack) sprNoPack->SetSpriteName(IsTickets(m_productFamily) ? "IconTicketBig" : "IconHeartBig");
}

Sequence PanelPopupMultiRecharge::EndInTimer() {
  // Has no end of its own; Clear stops it by name when the popup closes or is filled again.
  while (true) {
    const TimeSpan wait = PeriodRewardManager::Instance().GetCooldownTime(VideoRewardOf(m_productFamily), 0);
    // The button and its replacement exclude each other: a cooldown of zero or less shows the
    // button, a longer one the countdown.
    if (btnVideo) btnVideo->SetActive(wait <= TimeSpan());
    if (objVideoOff) objVideoOff->SetActive(wait > TimeSpan());
    if (wait > TimeSpan() && labelVideoRemainTime) labelVideoRemainTime->SetText(GlobalData::GetEndinTime(wait));
    co_await Seconds(kTimerStep);
  }
}

// Names this popup's node as the one asking, together with the stage selected at the time of the
// call.
PeriodRewardManager::VideoArg PanelPopupMultiRecharge::Requester() {
  return {Ref<SceneObject>(&Node()), GlobalData::Instance().selected_stage_index};
}

void PanelPopupMultiRecharge::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();

  // Any button other than close is the video button, as only these two are attached in OnAwake.
  SetMusicVolume(0);
  m_type = VideoRewardOf(m_productFamily);
  // Stops here when consent has to be asked for. OnPrivacyPolicyUpdateResult goes on from there
  // and needs m_type, which is why it is stored first.
  if (CenterRewards::AskConsentFirst()) return;
  if (IsTickets(m_productFamily)) return CenterRewards::ShowVideo(m_type, Requester());
  // Hearts use their own ad placement and report to OnHeartVideo, while tickets leave the showing
  // to CenterRewards.
  AdsManager::Instance().Show(AdsManager::kRecharge, {this, &PanelPopupMultiRecharge::OnHeartVideo});
}

void PanelPopupMultiRecharge::OnHeartVideo(bool isRewarded) {
  if (isRewarded) {
    PeriodRewardManager::Instance().ExecuteVideoRewards(VideoAd_FreeChallenge, Requester());
  } else {
    // No reward comes from a video that was not watched to its reward, so the type passed on is
    // None.
    PeriodRewardManager::Instance().ExecuteVideoFailed(None, Requester());
    SetMusicVolume(1);
  }
  // Runs for both outcomes, so that touches are not left blocked after a failed video.
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
}

void PanelPopupMultiRecharge::OnVideoComplete(PeriodRewardManager::VideoOutcome outcome) {
  SetMusicVolume(1);
  const GlobalData& global = GlobalData::Instance();
  if (outcome.first == VideoAd_FreeChallenge) {
    NetworkManager::Instance().SAGAStartWithVideoAd({this, &PanelPopupMultiRecharge::OnSAGAStartResultWithVideoAd});
  } else if (outcome.first == VideoAd_FreeTimeRace) {
    // Sends one less than the selected time race index: a selected 3 goes out as 2.
    AccountNetworkFrame::Instance().SendSingleStartForFree(Enum_SinglePlayType::Challenge, global.selected_stage_index,
                                                           global.selected_timerace_index - 1);
  }
}

void PanelPopupMultiRecharge::OnVideoFailed(PeriodRewardManager::VideoOutcome /*outcome*/) { SetMusicVolume(1); }

void PanelPopupMultiRecharge::OnPurchaseItemResult(const Pack_PurchaseItems& result) {
  // A failed purchase shows nothing here, and the popup stays as it is.
  if (result.errCode != ErrCode::ErrorNone) return;
  GlobalData::Instance().ShowPopupGainedItemStatus(result.DicUpdatePlayerStat, result.DicUpdateItemAmount,
                                                   result.paybackInfos);
}

// Takes no action on the answer, but BindMessages and the request in OnVideoComplete both need a
// handler to name.
void PanelPopupMultiRecharge::OnSAGAStartResultWithVideoAd(const Pack_ErrCode& /*result*/) {}

void PanelPopupMultiRecharge::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer) {
  // The answer may belong to a policy question asked for another purpose, so only a successful one
  // of type Ad goes further.
  const bool isForVideo =
      answer.code == ErrCode::ErrorNone && GlobalData::Instance().show_policy_type == GlobalData::ShowPolicyType::Ad;
  if (!isForVideo) return;
  // A refusal ends the attempt, so the music muted by the click has to come back here.
  if (!CenterRewards::MayShowVideoAfter(answer)) return SetMusicVolume(1);
  CenterRewards::ShowVideo(m_type, Requester());
}
