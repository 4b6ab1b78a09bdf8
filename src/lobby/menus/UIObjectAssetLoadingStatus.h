#pragma once

#include "base/Delegate.h"
#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class IngameAssetsLoader;
class Sprite;

// The gauge that takes the place of a start button while the stage downloads.
class UIObjectAssetLoadingStatus final : public Component {
 public:
  void UpdateAssetLoadingGauge(float rate);
  // Tells that another stage is downloading.
  void PlayEffOtherAssetLoading();
  void Clear();
  // Downloads what the field needs before its play, on this gauge. True when the play must wait for `onDone`.
  bool PreDownload(IngameAssetsLoader& loader, const RowPtr<TableHeader_FieldData>& field, Delegate<void()> onDone);

 private:
  Ref<SceneObject> objLoadingRoot;
  Ref<Sprite> sprLoadingGauge;
  OptionalRef<SceneObject> objLoadingOther;
  OptionalRef<SceneObject> objOriginRoot;  // what the gauge replaces

  COMPONENT(UIObjectAssetLoadingStatus, Component, objLoadingRoot, sprLoadingGauge, objLoadingOther, objOriginRoot);
};
