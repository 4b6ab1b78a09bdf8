#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;

// One kind of target on a mission card, and its points.
class UIObjectTargetScore final : public Component {
 public:
  void SetData(const std::string& resourcesName, std::string_view point);
  void SetTargetEmpty(bool enabled);

 private:
  Ref<AssetImageLoader> loaderTargetIcons;
  Ref<Label> labelTargets;
  Ref<SceneObject> objTargetEmpty;

  COMPONENT(UIObjectTargetScore, Component, loaderTargetIcons, labelTargets, objTargetEmpty);
};
