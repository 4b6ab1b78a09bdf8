#pragma once

#include "services/consent/ConsentPopup.h"

// The start-up privacy notice that offers no choice, so even the back key accepts it.
class PanelPopupPrivacy1 final : public ConsentPopup {
 private:
  void OnAwake() override;
  void OnEventEscape() override { Press(*btnOK); }
  void Accept();

  Ref<SceneObject> btnPolicy;
  Ref<SceneObject> btnOK;

  COMPONENT(PanelPopupPrivacy1, ConsentPopup, btnPolicy, btnOK);
};
