#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "core/VolatileComponentSingleton.h"
#include "play/phases/PhaseArgument.h"

class BasePhase;

// Keeps exactly one phase of the main scene entered, with its music and its back panel.
class PhaseManager final : public VolatileComponentSingleton<PhaseManager> {
 public:
  using Phase = CommonDefines::Phase;

  struct PhaseInfo {
    Phase type = Phase::None;
    Ref<BasePhase> phase;
    std::string backPanelName;

    FIELDS(type, phase, backPanelName);
  };

  // A phase that the scene lacks is refused, with an error logged.
  void ChangePhase(Phase phase, const PhaseArgument& arg = {});
  // Back to the phase left last, once.
  void RestorePhase(const PhaseArgument& arg);

  Phase CurrentPhase() const { return m_currentPhase; }
  bool IsCurrentPhase(Phase phase) const { return m_currentPhase == phase; }
  const PhaseInfo* GetCurrentPhaseInfo() const { return Find(m_currentPhase); }
  BasePhase* GetPhase(Phase phase) const;

  // Fades the lobby's music back in.
  void PlayBGM() const;
  void Clear();

 private:
  void OnAwaken() override;
  void OnStart() override;
  void OnDestroyed() override { Clear(); }
  void InitPhase();
  const PhaseInfo* Find(Phase phase) const;

  std::vector<PhaseInfo> phaseInfos;
  Phase m_currentPhase = Phase::None;
  Phase m_prevPhase = Phase::None;

  COMPONENT(PhaseManager, Component, phaseInfos);
};
