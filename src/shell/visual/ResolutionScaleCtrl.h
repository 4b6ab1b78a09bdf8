#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Gives some objects another scale on screens of the listed shapes, whichever way up they are.
class ResolutionScaleCtrl final : public Component {
 public:
  struct TargetData {
    int width = 1;
    int height = 1;
    Vec3 targetScale{1};
    FIELDS(width, height, targetScale);
  };

  static float GetScreenRate(float width, float height);
  static bool IsEqual(float a1, float a2);

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> targetTrans;
  std::vector<TargetData> data;

  COMPONENT(ResolutionScaleCtrl, Component, targetTrans, data);
};
