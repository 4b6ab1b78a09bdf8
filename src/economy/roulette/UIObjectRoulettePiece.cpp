/*
 * Fills the pieces of the board twice: SetPieceItems before a spin and SetRewardPiece for the
 * place where it will stop. Both add the board's rotation to each piece's own angle and sort the
 * pieces into the pointer's sector, its neighbours and the rest. SetListSet picks the neighbours'
 * rewards from the list that SetPieceItems built, so SetPieceItems has to run first.
 */
#include "economy/roulette/UIObjectRoulettePiece.h"

#include <algorithm>

#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "economy/roulette/UIObjectRoulettePieceItem.h"

namespace {

constexpr float kTurn = 360;
// The two windows beside the pointer's sector, which hold the four neighbours: before a spin, and where it stops.
constexpr float kRightTo = 108;
// Each window spans 72 degrees and leaves out its lower end, so it takes two of the pieces 36
// degrees apart: (36, 108] on one side, (270, 342] or, at the stop, (288, 360] on the other.
constexpr float kLeftFrom = 270;
constexpr float kLeftTo = 342;
constexpr float kStopLeftFrom = 288;
// Rows of priority 1 fill the board but reach the pointer only when no row has 2 or more; a single
// row of 3 displaces the 2s there.
constexpr int kCandidate = 2;
constexpr int kPreferred = 3;
// Draws that may miss before the neighbours are taken in order from what is left: a board with too few rewards
// must still come to an end.
constexpr int kBlindDraws = 64;

// Gives 0 up to but not including 360, while WrapToTurn gives 360 for 0: a piece at exactly 0 is
// under the pointer before a spin but a left neighbour at the stop. Both correct by one turn only.
float WrapFromZero(float angle) {
  if (angle >= kTurn) return angle - kTurn;
  if (angle < 0) return angle + kTurn;
  return angle;
}

float WrapToTurn(float angle) {
  if (angle > kTurn) return angle - kTurn;
  if (angle <= 0) return angle + kTurn;
  return angle;
}

// Any entry but the last, unless it is the only one.
template <class T>
const T& DrawBelowLast(const std::vector<T>& list) {
  return list[RouletteRows::DrawBelowLast(static_cast<int>(list.size()))];
}

float AngleOf(const UIObjectRoulettePieceItem& piece) { return piece.Node().LocalEulerAngles().z; }

}  // namespace

RowPtr<TableHeader_RoulettePannel> UIObjectRoulettePiece::DrawShown() const {
  return _list_pannel.empty() ? nullptr : DrawBelowLast(_list_pannel);
}

void UIObjectRoulettePiece::SetPieceItems(const TableHeader_Roulette_New& roulette_data, float rotate) {
  _list_pannel.clear();
  std::vector<RowPtr<TableHeader_RoulettePannel>> candidates;
  std::vector<RowPtr<TableHeader_RoulettePannel>> preferred;
  for (const auto& piece : RouletteRows::PiecesOf(roulette_data)) {
    if (piece->DisplayPriority <= 0) continue;
    _list_pannel.push_back(piece);
    if (piece->DisplayPriority >= kCandidate) candidates.push_back(piece);
    if (piece->DisplayPriority >= kPreferred) preferred.push_back(piece);
  }
  if (!preferred.empty()) candidates = preferred;
  const RowPtr<TableHeader_RoulettePannel> pointer = candidates.empty() ? DrawShown() : DrawBelowLast(candidates);
  // Keeps the pointer's reward out of the neighbours, and must come before the loop that reads
  // them.
  SetListSet(pointer ? pointer->RewardID : 0);

  int neighbour = 0;
  for (const Ref<UIObjectRoulettePieceItem>& piece : objPiece) {
    const float a = WrapFromZero(AngleOf(*piece) + rotate);
    if (a >= 0 && a <= kSector) {
      piece->SetData(pointer);
    } else if ((a > kSector && a <= kRightTo) || (a > kLeftFrom && a <= kLeftTo)) {
      // The clamp reuses the fourth reward should a fifth piece fall into the windows.
      piece->SetData(GetListSet(_list_reward_pannel_ids[std::min(neighbour++, kNeighbours - 1)]));
    } else {
      piece->SetData(DrawShown());
    }
  }
}

void UIObjectRoulettePiece::SetListSet(int except_id) {
  _list_reward_pannel_ids.clear();
  if (_list_pannel.empty()) {
    // Four entries are kept even here, because the callers index the list without checking its
    // size.
    _list_reward_pannel_ids.assign(kNeighbours, 0);
    return;
  }
  const auto isFree = [this, except_id](int reward) {
    return reward != except_id && std::ranges::find(_list_reward_pannel_ids, reward) == _list_reward_pannel_ids.end();
  };
  int misses = 0;
  while (static_cast<int>(_list_reward_pannel_ids.size()) < kNeighbours && misses < kBlindDraws) {
    // The draw passes over the last row. With rewards 5, 7, 9 and 5 excepted, it finds only 7, the
    // ordered pass adds 9, and the repeat gives 7, 9, 7, 9.
    const int reward = DrawBelowLast(_list_pannel)->RewardID;
    isFree(reward) ? _list_reward_pannel_ids.push_back(reward) : static_cast<void>(++misses);
  }
  // Too few rewards for four: take the rest in order, and then repeat what there is.
  for (const auto& piece : _list_pannel) {
    if (static_cast<int>(_list_reward_pannel_ids.size()) < kNeighbours && isFree(piece->RewardID)) {
      _list_reward_pannel_ids.push_back(piece->RewardID);
    }
  }
  for (size_t i = 0; _list_reward_pannel_ids.size() < kNeighbours; ++i) {
    const int reward = _list_pannel[i % _list_pannel.size()]->RewardID;
    // After two laps the excepted reward is let in too, or a board holding nothing else would loop
    // forever.
    if (reward != except_id || i >= 2 * _list_pannel.size()) _list_reward_pannel_ids.push_back(reward);
  }
}

RowPtr<TableHeader_RoulettePannel> UIObjectRoulettePiece::GetListSet(int id) const {
  for (const auto& row : TableManager::GetRows<TableHeader_RoulettePannel>()) {
    if (row->RewardID == id) return row;
  }
  return TableManager::GetData<TableHeader_RoulettePannel>(1);
}

void UIObjectRoulettePiece::SetRewardPiece(int reward_id, float rotate) {
  SetListSet(reward_id);
  RowPtr<TableHeader_RoulettePannel> won;
  for (const auto& row : TableManager::GetRows<TableHeader_RoulettePannel>()) {
    if (row->RewardID == reward_id) won = row;
  }

  // The angle the board will have when it stops. From 100 it becomes 316, so a piece at 72 comes
  // to 388, wraps to 28 and takes the prize.
  const float r = WrapToTurn(rotate + kSpinTurn);
  int neighbour = 0;
  for (const Ref<UIObjectRoulettePieceItem>& piece : objPiece) {
    const float a = WrapToTurn(AngleOf(*piece) + r);
    if (a > 0 && a <= kSector) {
      if (won) piece->SetData(won);
    } else if ((a > kSector && a <= kRightTo) || (a > kStopLeftFrom && a <= kTurn)) {
      piece->SetData(GetListSet(_list_reward_pannel_ids[std::min(neighbour++, kNeighbours - 1)]));
    }
  }
}
