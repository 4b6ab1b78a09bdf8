#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class UIObjectRouletteItem;
struct TableHeader_RoulettePannel;

// A line of the reward list: two prizes side by side; the last of an odd list stands alone.
class UIObjectRouletteInfo final : public Component {
 public:
  void SetData(const RowPtr<TableHeader_RoulettePannel>& pannelLeft,
               const RowPtr<TableHeader_RoulettePannel>& pannelRight, bool is_gold);

 private:
  Ref<UIObjectRouletteItem> itemLeft;
  Ref<UIObjectRouletteItem> itemRight;
  Ref<SceneObject> objRight;

  COMPONENT(UIObjectRouletteInfo, Component, itemLeft, itemRight, objRight);
};
