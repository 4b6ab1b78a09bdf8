#pragma once

#include "services/consent/ConsentPopup.h"

// Asks for consent to targeted ads just before one would play.
class PanelPopupTargetedAd final : public ConsentPopup {
 public:
  // "video_ad", "offerwall" or "interstitial": says which waiting screen the answer is for.
  void SetPopupContext(std::string_view context);

 private:
  void OnAwake() override;
  void OnEventEscape() override { Press(*btnNotTarget); }

  Ref<Label> labelText;
  Ref<SceneObject> btnText;
  Ref<SceneObject> btnNotTarget;
  Ref<SceneObject> btnOK;

  COMPONENT(PanelPopupTargetedAd, ConsentPopup, labelText, btnText, btnNotTarget, btnOK);
};
