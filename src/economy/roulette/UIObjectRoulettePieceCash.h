#pragma once

#include <array>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class UIObjectRoulettePieceItemCash;
struct TableHeader_Roulette_New;
struct TableHeader_RoulettePannel;

// The cash wheel's board: ten lamps with a light show while idle, and a light that circles, slows down and stops on
// the lamp of the prize.
class UIObjectRoulettePieceCash final : public Component {
 public:
  using RouletteCashRewardCallback = Delegate<void()>;
  static constexpr int kLamps = 10;
  static constexpr float kSpinTime = 4.0f;
  static constexpr std::array<std::array<int, kLamps>, 3> _pattern{
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 5, 9, 8, 7, 6, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};

  void SetPieceItems(const TableHeader_Roulette_New& roulette_data);
  void SetData(int id) { m_rewardId = id; }
  void PlaySpin(RouletteCashRewardCallback callback);
  void SetPiece(UIObjectRoulettePieceItemCash& piece, int n, std::vector<RowPtr<TableHeader_RoulettePannel>>& list);
  const std::vector<Ref<UIObjectRoulettePieceItemCash>>& Lamps() const { return objPiece; }

 private:
  float FlashTime() const;
  void Flash(int lamp);
  Sequence DefaultAnimation();
  Sequence RewardAnimation();

  std::vector<Ref<UIObjectRoulettePieceItemCash>> objPiece;
  RouletteCashRewardCallback m_callback;
  int m_rewardId = 0;

  COMPONENT(UIObjectRoulettePieceCash, Component, objPiece);
};
