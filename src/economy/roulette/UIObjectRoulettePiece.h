#pragma once

#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class UIObjectRoulettePieceItem;
struct TableHeader_Roulette_New;
struct TableHeader_RoulettePannel;

// The face of a turning wheel: ten pieces 36 degrees apart on the board. Before a spin it shows a plausible board;
// once the server names the prize, it re-fills the pieces that will stop by the pointer.
class UIObjectRoulettePiece final : public Component {
 public:
  static constexpr float kSector = 36;     // one piece; the first sector from 0 lies under the pointer
  static constexpr float kSpinTurn = 216;  // what every spin adds to the board's angle, modulo a turn
  static constexpr int kNeighbours = 4;

  void SetPieceItems(const TableHeader_Roulette_New& roulette_data, float rotate);
  void SetRewardPiece(int reward_id, float rotate);
  void SetListSet(int except_id);
  RowPtr<TableHeader_RoulettePannel> GetListSet(int id) const;

  const std::vector<Ref<UIObjectRoulettePieceItem>>& Pieces() const { return objPiece; }
  const std::vector<int>& Neighbours() const { return _list_reward_pannel_ids; }

 private:
  RowPtr<TableHeader_RoulettePannel> DrawShown() const;

  std::vector<Ref<UIObjectRoulettePieceItem>> objPiece;
  std::vector<RowPtr<TableHeader_RoulettePannel>> _list_pannel;
  std::vector<int> _list_reward_pannel_ids;

  COMPONENT(UIObjectRoulettePiece, Component, objPiece);
};
