/*
 * Shows the chips that one more video pays and starts that video when the player accepts. The
 * reward type comes from SetData and decides the amount shown, the video started and the answers
 * accepted, so it has to be set before OnIn. A click on OK first goes through the consent
 * question; if that is asked, OnPrivacyPolicyUpdateResult starts the video later. The panel stays
 * open after a paid video, so it can be watched again.
 */
#include "economy/rewards/PanelPopupRewardAgain.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "economy/rewards/CenterRewards.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"

void PanelPopupRewardAgain::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  CenterRewards::BindVideoAnswers<PanelPopupRewardAgain>(bind);
}

void PanelPopupRewardAgain::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnOk, btnCancel})
    TouchArea::Of(*button).onClick = {this, &PanelPopupRewardAgain::OnClickBtn};
}

void PanelPopupRewardAgain::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const int chips = CenterRewards::ChipsOf(m_rewardType);
  labelMsg->SetText(Format(Localization::Get("Popup_VideoAd_Again_Info"), chips));
  labelCoin->SetText(Format("{0:#,0}", chips));
  CenterRewards::ShowLocalProfile(*this);
  RestartEffect();
}

void PanelPopupRewardAgain::OnFocus() {
  Super::OnFocus();
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardAgain::OnOut() {
  Super::OnOut();
  // Forgets the type on closing, so SetData is needed before each new showing.
  m_rewardType = PeriodRewardType::None;
}

void PanelPopupRewardAgain::OnEventEscape() {
  // Goes through the click handler, so leaving by escape sounds and closes just like the cancel
  // button, and does nothing while that button is hidden.
  if (btnCancel->IsActiveInHierarchy()) OnClickBtn(*btnCancel);
}

void PanelPopupRewardAgain::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnCancel) return Out();
  if (!CenterRewards::AskConsentFirst()) CenterRewards::ShowVideo(m_rewardType);
}

void PanelPopupRewardAgain::OnPeriodRewardResult(const Pack_PeriodResult& result) {
  if (result.errCode != ErrCode::ErrorNone) {
    return Debug::LogWarning("PeriodRewardResult Error : " + EnumName(result.errCode));
  }
  // CenterId is optional: with no id for the type the two sides differ, and the answer is ignored
  // like one for another reward.
  if (result.requestTableID != CenterRewards::CenterId(m_rewardType)) return;
  RestartEffect();
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardAgain::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& answer) {
  if (CenterRewards::MayShowVideoAfter(answer)) CenterRewards::ShowVideo(m_rewardType);
}

void PanelPopupRewardAgain::RestartEffect() {
  // Switching off first makes the effect start over even if it is still active from the last
  // reward.
  objEffect->SetActive(false);
  objEffect->SetActive(true);
}
