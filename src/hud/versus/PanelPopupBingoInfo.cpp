#include "hud/versus/PanelPopupBingoInfo.h"

#include "engine/widgets/TouchArea.h"

void PanelPopupBingoInfo::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose.Get(), btnNext1.Get(), btnNext2.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupBingoInfo::OnClickBtn};
  }
}

void PanelPopupBingoInfo::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  ShowStep(STEP::TYPE1);
}

void PanelPopupBingoInfo::ShowStep(STEP step) {
  cur_step = step;
  objStep1->SetActive(step == STEP::TYPE1);
  objStep2->SetActive(step == STEP::TYPE2);
}

// The close button too runs the callback: the first bingo entry waits on it, and would wait for ever otherwise.
void PanelPopupBingoInfo::OnClickBtn(SceneObject& button) {
  if (&button == btnNext1) return ShowStep(STEP::TYPE2);
  if (&button == btnNext2 || &button == btnClose) Finish();
}

void PanelPopupBingoInfo::OnEventEscape() {
  if (cur_step == STEP::TYPE1) return ShowStep(STEP::TYPE2);
  Finish();
}

void PanelPopupBingoInfo::Finish() {
  auto callback = std::exchange(m_callback, nullptr);
  Out();
  if (callback) callback();
}
