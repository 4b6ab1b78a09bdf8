#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/account/Player.h"
#include "hud/score/ScoreTexts.h"
#include "hud/score/UIObjectScoreMoveEff.h"
#include "play/match/ScoreUpdateData.h"

// The flight of a score to a turn-based board, shared by the set board and the random board. The board gives where a
// player's number lands and how the profile is written; what waits for a landing is the one reserved pair.
namespace VersusScoreFlight {

using Reserved = std::optional<std::pair<std::shared_ptr<Player>, int>>;

template <class Board>
void Update(Board& board, UIObjectScoreMoveEff& effect, Reserved& reserved, uint8_t setCount,
            const std::shared_ptr<Player>& player, const ScoreUpdateData* data) {
  const int setScore = player->GetScore(setCount);
  if (data) {
    const int combo = player->GetComboCount();
    const bool isTen = data->arg == CommonDefines::ScoreUpdateArgument::X10;
    if (!data->is_extratime) {
      const Vec3 destination = board.DestinationOf(*player);
      if (combo > 1 || isTen) {
        effect.PlayCombo(data->score, combo, data->arg, destination);
      } else {
        effect.Play(data->score, data->arg, destination, "CountNumDefault");
      }
      reserved = std::pair{player, setScore};
      return;
    }
    const uint16_t distance = player->LastShootoffDistance();
    if (combo <= 1 && !isTen) {
      effect.Play(data->score, data->arg, "CountNumShootOff", distance);
      return board.SetScore(player, setScore);
    }
    effect.PlayCombo(data->score, combo, data->arg, Vec3(0), distance);
  }
  board.SetScore(player, setScore);
}

// A landing, a new flight or a new set writes what was waiting.
template <class Board>
void Land(Board& board, Reserved& reserved) {
  if (!reserved) return;
  auto [player, score] = std::move(*reserved);
  reserved.reset();
  board.SetScore(player, score);
}

}  // namespace VersusScoreFlight
