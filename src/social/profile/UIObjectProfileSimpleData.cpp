/*
 * Lets the base write name and photo, then sets the id line, blank without an FBUserID, and the
 * level; without player data both labels keep their texts.
 */
#include "social/profile/UIObjectProfileSimpleData.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "engine/widgets/Label.h"

void UIObjectProfileSimpleData::SetData(const User& data) {
  Super::SetData(data);
  const Player* player = data ? data->playerData.get() : nullptr;
  if (!player) return;
  labelFacebookID->SetText(player->FBUserID.empty() ? "" : Format("ID : {0}", player->SessionID));
  labelLv->SetText(ToText(player->Level));
}
