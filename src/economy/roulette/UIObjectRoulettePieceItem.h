#pragma once

#include <initializer_list>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct TableHeader_RoulettePannel;

// One piece of a turning wheel: an amount of cash or chips, or an item by its kind's icon and name.
class UIObjectRoulettePieceItem : public Component {
 public:
  virtual void SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data);

  // A prize shown by its amount: the first look, in the order given, whose amount is positive shows it as
  // "{0:#,0}"; none shows nothing. Every board's pieces show amounts this way.
  struct AmountLook {
    SceneObject& look;
    Label& label;
    int amount;
  };
  static void ShowFirstAmount(std::initializer_list<AmountLook> looks);
  // The piece's row, for the tests and for what the board shows.
  const RowPtr<TableHeader_RoulettePannel>& Shown() const { return m_shown; }

 protected:
  Ref<SceneObject> objCash;
  Ref<Label> labelCash;
  Ref<SceneObject> objChip;
  Ref<Label> labelChip;
  Ref<SceneObject> objEquip;
  Ref<Label> labelEquip;
  Ref<Sprite> sprEquip;

 private:
  RowPtr<TableHeader_RoulettePannel> m_shown;

  COMPONENT(UIObjectRoulettePieceItem, Component, objCash, labelCash, objChip, labelChip, objEquip, labelEquip,
            sprEquip);
};
