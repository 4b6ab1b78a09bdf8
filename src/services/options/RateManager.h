#pragma once

#include <string>

#include "engine/scene/Component.h"

// The place of a rating prompt. Its set-up does nothing; the rating box of the game is its own popup.
class RateManager : public Component {
 public:
  virtual void Game_GetSettings() {}
  virtual void Game_Init() {}

  COMPONENT(RateManager, Component);
};

// Keeps the prompt's settings, which nothing reads.
class GameRate final : public RateManager {
 public:
  void Game_GetSettings() override;
  void Log(std::string_view /*message*/) const {}

  bool useNativePrompt = false;
  std::string descriptionTerm;
  std::string inviteTerm;
  std::string laterTerm;
  std::string okTerm;
  int minDaysBetweenPrompts = -1;
  int minPositiveExperiences = -1;
  int minSecondsPerSession = -1;
  int maxPromptsPerVersion = -1;
  int minSessionStarts = -1;
  bool useNativePromptOnIos = true;

  COMPONENT(GameRate, RateManager);
};
