/*
 * Fills in the rating prompt's text terms and limits, replacing the defaults, which are -1 for the
 * numbers.
 */
#include "services/options/RateManager.h"

void GameRate::Game_GetSettings() {
  useNativePrompt = true;
  descriptionTerm = "rate_descr";
  inviteTerm = "rate_invite";
  laterTerm = "rate_later";
  okTerm = "rate_ok";
  minDaysBetweenPrompts = 0;
  minPositiveExperiences = 0;
  minSecondsPerSession = 100;
  maxPromptsPerVersion = 1;
  minSessionStarts = 2;
  useNativePromptOnIos = false;
}
