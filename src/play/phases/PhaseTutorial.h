#pragma once

#include <string>

#include "play/phases/BasePhase.h"
#include "shell/assets/IngameAssetsLoader.h"

// The in-game tutorial: the lesson's field, a play under the time-race rule with the tutorial's HUD, and then the
// versus match that follows the first run, or the main menu.
class PhaseTutorial final : public BasePhase {
 public:
  NESTED_ENUM(State, None, StageEnter, StartPlay, StartPvPPlay, BacktoMainMenu);

  // One step is pending at a time; the last request wins.
  void ChangeState(State target, float delay = 0);
  // Loads the lesson's field at once; `callback` gets the scene's name. False when the field cannot be loaded.
  static bool PreloadEnv(IngameAssetsLoader& loader, delegateSceneLoading callback);

  CommonDefines::TutorialType TutoType() const { return m_tutoType; }

 private:
  void OnEnter(const PhaseArgument& arg) override;
  void OnLeave(CommonDefines::Phase nextPhase) override;
  void IvkChangeState();
  void OnResCallbackScene(const std::string& /*sceneName*/) { ChangeState(State::StartPlay); }
  void StartPlay();
  void StartPvPPlay();
  void AbortLoading();

  State m_targetState = State::None;
  IngameAssetsLoader m_loader;
  CommonDefines::TutorialType m_tutoType = CommonDefines::TutorialType::None;

  COMPONENT(PhaseTutorial, BasePhase);
};
