#pragma once

#include "play/phases/BasePhase.h"

class UIPopupPanel;

// Shows the hub, from which the saga and the time race are entered.
class PhaseSingleSelect final : public BasePhase {
 private:
  void OnInit() override;
  void OnEnter(const PhaseArgument& arg) override;
  void OnLeave(CommonDefines::Phase nextPhase) override;

  Ref<UIPopupPanel> m_backPanel;

  COMPONENT(PhaseSingleSelect, BasePhase);
};
