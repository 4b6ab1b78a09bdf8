#pragma once

#include "core/CommonDefines.h"
#include "core/messages/ItemRecords.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

// A line of the gained-items list: a given item with what was paid back for it, an item, or a balance.
class UIObjectPaybackGiftItem final : public Component {
 public:
  enum class Kind { Payback, Update, Stat };
  struct Entry {
    int sortvalue = 0;
    Kind kind = Kind::Update;
    PaybackInfo dataPaybackInfo;                                         // Payback
    int tableid = 0;                                                     // Update
    CommonDefines::EPlayerStat type = CommonDefines::EPlayerStat::None;  // Stat
    int amount = 0;                                                      // Update and Stat
  };

  void Activate(const Entry& entry, bool isPixelSize);
  void Clear();

 private:
  void ShowIcon(Sprite& sprite, const std::string& name, bool isPixelSize);

  Ref<Sprite> sprIcon;
  Ref<Label> labelData;
  Ref<Label> labelCount;
  Ref<Sprite> sprIconResult;
  Ref<Label> labelResultData;
  Ref<SceneObject> objPaybackRoot;
  OptionalRef<SceneObject> objResultArrow;  // leads from what was given to the chips paid back

  COMPONENT(UIObjectPaybackGiftItem, Component, sprIcon, labelData, labelCount, sprIconResult, labelResultData,
            objPaybackRoot, objResultArrow);
};
