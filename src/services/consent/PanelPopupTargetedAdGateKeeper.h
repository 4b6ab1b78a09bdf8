#pragma once

#include "services/consent/ConsentPopup.h"

// Asks whether the player really wants to revoke the consent to targeted ads.
class PanelPopupTargetedAdGateKeeper final : public ConsentPopup {
 private:
  void OnAwake() override;
  void OnEventEscape() override { Press(*btnKeep); }
  void Revoke();

  Ref<Label> labelText;
  Ref<SceneObject> btnText;
  Ref<SceneObject> btnRevoke;
  Ref<SceneObject> btnKeep;

  COMPONENT(PanelPopupTargetedAdGateKeeper, ConsentPopup, labelText, btnText, btnRevoke, btnKeep);
};
