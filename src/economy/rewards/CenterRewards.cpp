/*
 * Looks up what a reward kind pays, decides whether a video may be offered, and runs the steps
 * that reward popups share. The lookups go from the kind's name to a centre id, to a centre row
 * and to a reward row, and a missing row anywhere ends in an empty result. For videos, a popup
 * first calls AskConsentFirst and, if that opened the consent popup, passes the answer to
 * MayShowVideoAfter before it calls ShowVideo.
 */
#include "economy/rewards/CenterRewards.h"

#include "base/Enum.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/PanelPopupRewardAgain.h"
#include "engine/widgets/Localization.h"
#include "services/ads/VideoAdManager.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelAttach.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/profile/UIObjectProfile.h"

namespace CenterRewards {

std::optional<int> CenterId(PeriodRewardType type) {
  // The table key is the enum value's own name, so renaming a value breaks its lookup.
  const auto key = TableManager::GetData<TableHeader_RewardCenterKey>(EnumName(type));
  return key ? std::optional(key->RewardCenterID) : std::nullopt;
}

RowPtr<TableHeader_Reward> RewardOf(PeriodRewardType type) {
  const std::optional<int> id = CenterId(type);
  const auto center = id ? TableManager::GetData<TableHeader_RewardCenter_New>(*id) : nullptr;
  return center ? TableManager::GetData<TableHeader_Reward>(center->RewardID) : nullptr;
}

int ChipsOf(PeriodRewardType type) {
  const auto reward = RewardOf(type);
  // A kind without a reward row pays 0 chips.
  return reward ? reward->Chip : 0;
}

RowPtr<TableHeader_Reward> LadderReward(int sequenceId) {
  const auto step = TableManager::GetData<TableHeader_ProgressiveVideoAds>(sequenceId);
  return step ? TableManager::GetData<TableHeader_Reward>(step->RewardID) : nullptr;
}

bool AskConsentFirst() {
  // False means that nothing was opened and the caller may go on to the video; true means that it
  // has to wait.
  if (!GlobalData::Instance().ShowTargerAdPopup()) return false;
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupTargetedAd>("PanelPopupTargetedAd");
  popup->SetPopupContext("video_ad");
  UIPopupPanelManager::PlayPopup(popup);
  return true;
}

void ShowVideo(PeriodRewardType type, const PeriodRewardManager::VideoArg& requester) {
  // Without an ad manager the request is dropped and the requester hears nothing from here.
  if (VideoAdManager* ads = VideoAdManager::Instance()) ads->ShowAds(type, requester);
}

bool IsVideoAllowed() {
  const auto afterNo = TableManager::GetData<TableHeader_CommonConfig>("ConsentTargetedVideoAdOfferWallAfterNo");
  // The config value 1 allows videos even without accepted consent; a missing row or a value that
  // is no number counts as 0.
  const bool videoAfterNo = afterNo && Text::TryParse<int>(afterNo->Value1).value_or(0) == 1;
  return GlobalData::Instance().privacy_policy == GlobalData::kConsentAccepted || videoAfterNo;
}

bool MayShowVideoAfter(const Pack_PrivacyPolicyUpdateResult& answer) {
  const GlobalData& global = GlobalData::Instance();
  // A failed update, or an answer to a consent question that was not about ads, ends silently;
  // only a refusal that rules out videos brings up the message box.
  if (answer.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::Ad) return false;
  if (IsVideoAllowed()) return true;
  PanelPopupMessage::ShowOk({}, Localization::Get("ConsentTargetedVideoAdOfferWallNo"));
  return false;
}

void ShowLocalProfile(const UIPopupPanelAttach& popup) {
  if (auto* profile = popup.GetAttachedScript<UIObjectProfile>("ItemBarMain")) {
    profile->SetData(UserManager::Instance().LocalUser());
  }
}

void TakeCenterClaim(UIPopupPanel& centre, const Pack_PeriodResult& result, const Delegate<void()>& setButton) {
  using enum PeriodRewardType;
  // A claim made too early only refreshes the buttons: no sound, and the centre stays open.
  if (result.errCode == ErrCode::PeriodReward_Need_MoreTime) return setButton();
  if (result.errCode != ErrCode::ErrorNone) {
    return Debug::LogWarning("PeriodRewardResult Error : " + EnumName(result.errCode));
  }
  // A kind without a key row gives an empty optional, which equals no id, so its branch is
  // skipped.
  if (result.requestTableID == CenterId(FreeChip)) {
    setButton();
    // The centre closes only when the doubling video can be offered; otherwise it stays open with
    // its buttons refreshed.
    if (PeriodRewardManager::Instance().IsAvailable(FreeChipVideo)) {
      UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardType"));
      centre.Out();
    }
  } else if (result.requestTableID == CenterId(Video)) {
    auto* again = PopupUI::Instance().GetPanel<PanelPopupRewardAgain>("PanelPopupRewardAgain");
    // The popup learns which reward it repeats before it is played.
    again->SetData(Video);
    UIPopupPanelManager::PlayPopup(again);
    centre.Out();
  }
  // Sounds for every successful claim, also one whose id matches neither branch.
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
}

void CloseBy(UIPopupPanel& centre, const SceneObject& btnClose) {
  SoundManager::Instance().PlayBtnSE(btnClose);
  centre.Out();
}

void CloseOnEscape(UIPopupPanel& centre, const SceneObject& btnClose) {
  // While the close button is hidden, the back key does nothing, so the key cannot close a centre
  // that offers no way out on screen.
  if (btnClose.IsActiveInHierarchy()) CloseBy(centre, btnClose);
}

}  // namespace CenterRewards
