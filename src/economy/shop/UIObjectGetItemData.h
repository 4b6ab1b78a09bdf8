#pragma once

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

// One gain of the gained-item popup: its picture and what it was.
class UIObjectGetItemData final : public Component {
 public:
  void SetData(CommonDefines::EPlayerStat stat, int amount);
  void SetData(int itemId, int amount);

 private:
  void Show(const std::string& icon, const std::string& text);

  Ref<Sprite> sprIcon;
  Ref<Label> labelDesc;

  COMPONENT(UIObjectGetItemData, Component, sprIcon, labelDesc);
};
