/*
 * Creates a user that already has a player, reads the id through that player, and clears by
 * assigning defaults.
 */
#include "core/account/UserData.h"

#include "core/account/Player.h"

std::shared_ptr<UserData> UserData::GetEmptyData() {
  auto user = std::make_shared<UserData>();
  user->playerData = std::make_shared<Player>();
  return user;
}

std::int64_t UserData::ID() const { return playerData ? playerData->SessionID : 0; }

void UserData::Clear() { *this = {}; }
