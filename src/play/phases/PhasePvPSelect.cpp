/*
 * Plays the versus stage panel when the phase is entered and sends that same panel out when it is
 * left.
 */
#include "play/phases/PhasePvPSelect.h"

#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

void PhasePvPSelect::OnEnter(const PhaseArgument& /*arg*/) {
  m_backPanel = PopupUI::Instance().GetPanel("PanelPVPStageSelect");
  UIPopupPanelManager::Play(m_backPanel);
}

void PhasePvPSelect::OnLeave(CommonDefines::Phase /*nextPhase*/) {
  if (m_backPanel) m_backPanel->Out();
}
