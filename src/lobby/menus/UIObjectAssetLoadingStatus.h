#pragma once

#include "engine/scene/Component.h"

class Sprite;

// The gauge that takes the place of a start button while the stage downloads.
class UIObjectAssetLoadingStatus final : public Component {
 public:
  void UpdateAssetLoadingGauge(float rate);
  // Tells that another stage is downloading.
  void PlayEffOtherAssetLoading();
  void Clear();

 private:
  Ref<SceneObject> objLoadingRoot;
  Ref<Sprite> sprLoadingGauge;
  OptionalRef<SceneObject> objLoadingOther;
  OptionalRef<SceneObject> objOriginRoot;  // what the gauge replaces

  COMPONENT(UIObjectAssetLoadingStatus, Component, objLoadingRoot, sprLoadingGauge, objLoadingOther, objOriginRoot);
};
