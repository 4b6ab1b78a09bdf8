#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/account/GameItem.h"

class Player;
struct PlayHistory;
struct SingleHistory;

// Everything known about one user: the player, the histories and the owned items.
struct UserData {
  static std::shared_ptr<UserData> GetEmptyData();

  // The player's session id; 0 after Clear.
  std::int64_t ID() const;
  void Clear();

  std::shared_ptr<Player> playerData;
  std::vector<std::shared_ptr<PlayHistory>> Histories;
  std::vector<std::shared_ptr<SingleHistory>> SingleHistories;
  GameItemList Items;
};
