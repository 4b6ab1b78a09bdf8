#pragma once

#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
class Sprite;

// The result card of a spin: what was won, with its picture.
class UIObjectRouletteReward final : public Component {
 public:
  void SetData(int reward_id);
  void Clear();

 private:
  Ref<Label> labelReward;
  Ref<SceneObject> objResultIcon;
  Ref<Sprite> sprIcon;
  Ref<SceneObject> objResultTexture;
  Ref<AssetImageLoader> loaderIcon;

  COMPONENT(UIObjectRouletteReward, Component, labelReward, objResultIcon, sprIcon, objResultTexture, loaderIcon);
};
