/*
 * Starts loading the interstitial and reward ads at init, then plays the hub panel on entering the
 * phase and sends it out on leaving.
 */
#include "play/phases/PhaseSingleSelect.h"

#include "services/ads/AdsManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

void PhaseSingleSelect::OnInit() {
  AdsManager::Instance().PreInterstiailLoad();
  AdsManager::Instance().PreRewardAdsLoad();
}

void PhaseSingleSelect::OnEnter(const PhaseArgument& /*arg*/) {
  m_backPanel = PopupUI::Instance().GetPanel("PanelSingleSelect");
  UIPopupPanelManager::Play(m_backPanel);
}

void PhaseSingleSelect::OnLeave(CommonDefines::Phase /*nextPhase*/) {
  if (m_backPanel) m_backPanel->Out();
}
