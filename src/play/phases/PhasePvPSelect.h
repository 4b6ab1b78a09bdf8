/*
 * Keeps the panel from enter to leave, so that leaving closes the one that entering played.
 */
#pragma once

#include "play/phases/BasePhase.h"

class UIPopupPanel;

// Shows the versus stages.
class PhasePvPSelect final : public BasePhase {
 private:
  void OnEnter(const PhaseArgument& arg) override;
  void OnLeave(CommonDefines::Phase nextPhase) override;

  Ref<UIPopupPanel> m_backPanel;

  COMPONENT(PhasePvPSelect, BasePhase);
};
