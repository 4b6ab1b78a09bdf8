#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

// One prize of the reward list: an amount with its currency, or an item by name.
class UIObjectRouletteItem final : public Component {
 public:
  static constexpr const char* BOX_NAME[] = {"RouletteInfoBoxBlue", "RouletteInfoBoxRed", "RouletteInfoBoxYellow"};

  void SetData(int reward_id, bool is_gold);

 private:
  Ref<SceneObject> objItem;
  Ref<Label> labelItem;
  Ref<Sprite> sprItem;
  Ref<SceneObject> objEquip;
  Ref<Label> labelEquip;
  Ref<Label> labelEquipNum;
  Ref<Sprite> sprBackgroud;

  COMPONENT(UIObjectRouletteItem, Component, objItem, labelItem, sprItem, objEquip, labelEquip, labelEquipNum,
            sprBackgroud);
};
