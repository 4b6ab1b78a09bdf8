/*
 * Runs a popup with a free chip claim that is either ready or counting down, and a button for a
 * video. SetButton picks between the two states and starts or stops CollectTimer to match, while
 * CollectTimer calls SetButton back once the cooldown has run out. A claim goes to the server from
 * OnClickBtn, and its answer reaches OnPeriodRewardResult, which passes SetButton on as the
 * callback. The cooldown itself is kept by PeriodRewardManager, not here.
 */
#include "economy/rewards/PanelPopupRewardCenter.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "economy/rewards/CenterRewards.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"

using enum PeriodRewardType;

namespace {

constexpr float kTick = 0.5f;

}  // namespace

void PanelPopupRewardCenter::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PeriodRewardItemList, eMethodSequence::Second, &PanelPopupRewardCenter::OnPeriodRewardList);
  bind.On(GS2CProtocol::PeriodRewardResult, eMethodSequence::Third, &PanelPopupRewardCenter::OnPeriodRewardResult);
}

void PanelPopupRewardCenter::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose, btnReward, btnVideo}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupRewardCenter::OnClickBtn};
  }
}

void PanelPopupRewardCenter::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  SetButton();
  objRewardEffect->SetActive(false);
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardCenter::OnFocus() {
  Super::OnFocus();
  CenterRewards::ShowLocalProfile(*this);
}

void PanelPopupRewardCenter::OnOut() {
  Super::OnOut();
  // Without this the endless loop in CollectTimer would have nothing here to end it on closing.
  // The name has to match the one given to StartSequence.
  StopSequence("CollectTimer");
}

void PanelPopupRewardCenter::OnEventEscape() { CenterRewards::CloseOnEscape(*this, *btnClose); }

void PanelPopupRewardCenter::SetButton() {
  btnReward->SetActive(false);
  btnWait->SetActive(false);
  const std::string chipsOn = Localization::Get("Freechips_Btn");
  if (PeriodRewardManager::Instance().IsAvailable(FreeChip)) {
    btnReward->SetActive(true);
    objRewardEffect->SetActive(false);
    labelRewardChip->SetText(Format(chipsOn, CenterRewards::ChipsOf(FreeChip)));
    StopSequence("CollectTimer");
  } else {
    btnWait->SetActive(true);
    objRewardEffect->SetActive(true);
    // Stopped before it is started, since SetButton can run again while a countdown is going.
    StopSequence("CollectTimer");
    StartSequence("CollectTimer", CollectTimer());
  }
  labelRewardVedio->SetText(Format(chipsOn, CenterRewards::ChipsOf(Video)));
}

void PanelPopupRewardCenter::OnClickBtn(SceneObject& button) {
  if (&button == btnClose) return CenterRewards::CloseBy(*this, button);
  if (&button == btnReward) {
    HapticManager::Instance().Play(HapticManager::Type::Impact_medium);
    // A type without a centre id sends no request, and the click has no further effect.
    if (const std::optional<int> row = CenterRewards::CenterId(FreeChip)) {
      AccountNetworkFrame::Instance().RequestRecvPeriodReward(*row);
    }
    return;
  }
  SoundManager::Instance().PlayBtnSE(button);
  // What is neither close nor reward is taken as the video button, so a new button wired to this
  // handler needs its own branch above.
  if (!CenterRewards::AskConsentFirst()) CenterRewards::ShowVideo(Video);
}

Sequence PanelPopupRewardCenter::CollectTimer() {
  while (true) {
    const TimeSpan wait = PeriodRewardManager::Instance().GetCooldownTime(FreeChip, 0);
    // Zero still counts as waiting here, and a cooldown that has passed is negative. With 0.3
    // seconds left the label is written, and the next tick, at about minus 0.2, calls SetButton,
    // which shows the reward button and stops this sequence.
    if (wait >= TimeSpan()) {
      labelTimer->SetText(GlobalData::GetRewardCenterTime(wait));
    } else {
      SetButton();
    }
    co_await Seconds(kTick);
  }
}

void PanelPopupRewardCenter::OnPeriodRewardResult(const Pack_PeriodResult& result) {
  CenterRewards::TakeCenterClaim(*this, result, {this, &PanelPopupRewardCenter::SetButton});
}
