#pragma once

#include "play/phases/BasePhase.h"

// The lobby. Its screen is the phase's back panel, so there is nothing left to do here.
class PhaseMainMenu final : public BasePhase {
 private:
  void OnEnter(const PhaseArgument& /*arg*/) override {}
  void OnLeave(CommonDefines::Phase /*nextPhase*/) override {}

  COMPONENT(PhaseMainMenu, BasePhase);
};
