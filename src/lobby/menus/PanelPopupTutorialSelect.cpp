/*
 * Loads the tutorial field for the chosen form and then moves the game into the tutorial phase. A
 * click stores the choice in m_target and starts the preload, OnLoadComplete schedules
 * StartTutorial, and that hands m_target to the phase change. Leaving the popup cancels the
 * scheduled start and resets the choice.
 */
#include "lobby/menus/PanelPopupTutorialSelect.h"

#include "engine/widgets/TouchArea.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseTutorial.h"
#include "shell/sound/SoundManager.h"

using CommonDefines::TutorialType;

namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

void PanelPopupTutorialSelect::OnCreate() {
  Super::OnCreate();
  for (SceneObject* button : {btnDefault.Get(), btnMulti.Get(), btnClose.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupTutorialSelect::OnClickBtn};
  }
}

// A replay that was waiting to start is called off with the popup.
void PanelPopupTutorialSelect::OnOut() {
  Super::OnOut();
  CancelInvoke(&PanelPopupTutorialSelect::StartTutorial);
  m_target = TutorialType::None;
}

void PanelPopupTutorialSelect::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupTutorialSelect::OnClickBtn(SceneObject& button) {
  if (&button == btnDefault || &button == btnMulti) {
    // The choice is stored before the preload starts, because OnLoadComplete drops any load that
    // finishes while m_target is None.
    m_target = &button == btnDefault ? TutorialType::Normal : TutorialType::MultiTouch;
    PhaseTutorial::PreloadEnv(m_loader, {this, &PanelPopupTutorialSelect::OnLoadComplete});
  } else if (&button == btnClose) {
    m_loader.Clear();
    Out();
  }
  SoundManager::Instance().PlayBtnSE(button);
}

void PanelPopupTutorialSelect::OnLoadComplete(const std::string& /*name*/) {
  if (!IsIn() || m_target == TutorialType::None) return;  // closed while the field was loading
  Invoke(&PanelPopupTutorialSelect::StartTutorial, kStartDelay);
}

// Reads m_target only now, so the last form clicked before the delay ends is the one played.
void PanelPopupTutorialSelect::StartTutorial() {
  PhaseManager::Required().ChangePhase(CommonDefines::Phase::Tutorial, m_target);
}
