#pragma once

#include "services/consent/ConsentPopup.h"

// The start-up privacy notice that lets the player decline targeted ads.
class PanelPopupPrivacy2 final : public ConsentPopup {
 private:
  void OnAwake() override;
  void OnEventEscape() override;
  void Answer(int16_t consent);

  Ref<Label> labelText;
  Ref<SceneObject> btnText;
  Ref<SceneObject> btnNotTarget;
  Ref<SceneObject> btnOK;

  COMPONENT(PanelPopupPrivacy2, ConsentPopup, labelText, btnText, btnNotTarget, btnOK);
};
