#pragma once

#include "economy/roulette/UIObjectRoulettePieceItem.h"

// A piece of the luxury wheel: its star prizes carry a badge with the prize written out.
class UIObjectRoulettePieceItemLuxury final : public UIObjectRoulettePieceItem {
 public:
  static constexpr int kSpecialPriority = 3;

  void SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data) override;

 private:
  Ref<SceneObject> objSpecial;
  Ref<Label> labelSpecialNum;
  Ref<Label> labelSpecial;

  COMPONENT(UIObjectRoulettePieceItemLuxury, UIObjectRoulettePieceItem, objSpecial, labelSpecialNum, labelSpecial);
};
