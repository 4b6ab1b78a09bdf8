/*
 * Offers chips for watching a video, pays them and hands over to the completion popup. A click
 * shows the video with OnVideoShown as its callback; that writes the new chip total and then calls
 * OnPeriodRewardResult with a result built on the spot. Server answers arrive at the same
 * OnPeriodRewardResult, so both routes end in the same sound, popup and closing. If consent has to
 * be asked first, the click ends there and OnPrivacyPolicyUpdateResult takes over.
 */
#include "economy/rewards/PanelPopupRewardType.h"

#include "base/Checked.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "economy/rewards/CenterRewards.h"
#include "economy/rewards/PanelPopupRewardComplete.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/NetworkManager.h"
#include "online/session/MessageBindings.h"
#include "services/ads/AdsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using enum PeriodRewardType;

void PanelPopupRewardType::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  CenterRewards::BindVideoAnswers<PanelPopupRewardType>(bind);
}

void PanelPopupRewardType::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose, btnVideo})
    TouchArea::Of(*button).onClick = {this, &PanelPopupRewardType::OnClickBtn};
}

void PanelPopupRewardType::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  labelCoin->SetText(Format("+{0:#,0}", CenterRewards::ChipsOf(FreeChipVideo)));
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardType::OnEventEscape() {
  // Escape works as a click on the close button, and not while that button is hidden.
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupRewardType::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose) return Out();
  if (CenterRewards::AskConsentFirst()) return;
  AdsManager::Instance().Show(AdsManager::kDoubleReward, {this, &PanelPopupRewardType::OnVideoShown});
}

// The video is the claim: its chips are written here, and the success is made up only once they are.
void PanelPopupRewardType::OnVideoShown(bool isRewarded) {
  const std::optional<int> centerId = CenterRewards::CenterId(FreeChipVideo);
  // Checked before paying: a video that was not rewarded, or a reward without a centre id, leaves
  // the purse alone and the panel open.
  if (!isRewarded || !centerId) return;
  const Player& player = *UserManager::LocalPlayer();
  // UpdateChip takes the new total, not the increase: 1,000 chips and a reward of 200 are sent as
  // 1,200.
  if (!NetworkManager::Instance().UpdateChip(Checked::Add(
          player.Chip(), std::int64_t{CenterRewards::ChipsOf(FreeChipVideo)}, "Chips with a video's reward"))) {
    return Debug::LogWarning("OnPeriodRewardResult Error : UpdateChip");
  }
  // Carries the id that OnPeriodRewardResult compares against, so this result passes its check.
  OnPeriodRewardResult({ErrCode::ErrorNone, *centerId});
}

void PanelPopupRewardType::OnPeriodRewardResult(const Pack_PeriodResult& result) {
  if (result.errCode != ErrCode::ErrorNone) {
    return Debug::LogWarning("OnPeriodRewardResult Error : " + EnumName(result.errCode));
  }
  // Answers for other rewards must not close this panel. A missing id never equals the one in the
  // answer.
  if (result.requestTableID != CenterRewards::CenterId(FreeChipVideo)) return;
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
  auto* complete = PopupUI::Instance().GetPanel<PanelPopupRewardComplete>("PanelPopupRewardComplete");
  // Given before PlayPopup, since the completion popup reads the type while opening.
  complete->SetData(FreeChipVideo);
  UIPopupPanelManager::PlayPopup(complete);
  Out();
}

void PanelPopupRewardType::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer) {
  if (CenterRewards::MayShowVideoAfter(answer)) CenterRewards::ShowVideo(FreeChipVideo);
}
