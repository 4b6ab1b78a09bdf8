#pragma once

#include "engine/scene/Component.h"

// A test ad whose buttons end it in each of the ways that a real interstitial can. It shows the object "TestAds".
class PanelTempAds final : public Component {
 public:
  // Hiding it reports that the ad was shown.
  void SetActiveAds(bool value);
  void AdsShown() { SetActiveAds(false); }
  void AdsFailed();
  void AdsClosed();

 private:
  void OnStart() override;
  // False when the scene has no such object.
  bool SetShown(bool isShown);

  Ref<SceneObject> m_screen;
  float m_timeScale = 1;

  COMPONENT(PanelTempAds, Component);
  MESSAGES(SetActiveAds, AdsShown, AdsFailed, AdsClosed);
};
