#pragma once

#include "core/VolatileComponentSingleton.h"

// Replaces the shipped texts with a newer localisation pack, from the cache or the web, and then removes itself.
class LocalizationVersionChecker final : public VolatileComponentSingleton<LocalizationVersionChecker> {
 public:
  void CheckLocalizationVersion();
  void Close();

 private:
  void OnAwaken() override;
  Sequence Check(int currentVersion);
  Sequence Fetch(int version);

  COMPONENT(LocalizationVersionChecker, Component);
};
