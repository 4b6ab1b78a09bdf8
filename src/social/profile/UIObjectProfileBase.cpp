/*
 * Writes a player's name and photo into the widgets the layout supplies and skips those it lacks.
 * SetData unpacks the account and hands it to SetPlayerData; without player data it leaves the
 * screen as it was.
 */
#include "social/profile/UIObjectProfileBase.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/AssetImageLoader.h"

void UIObjectProfileBase::SetPlayerData(const std::string& facebook_id, const std::string& nick,
                                        const std::string& /*country*/, bool is_ai) {
  if (loaderFlag) loaderFlag->Node().SetActive(false);
  if (labelName) labelName->SetText(nick);
  if (texPhoto) m_photo.Show(*texPhoto, facebook_id, nick, is_ai, hasStandIn);
}

void UIObjectProfileBase::SetData(const User& data) {
  if (!data || !data->playerData) return;
  const Player& player = *data->playerData;
  SetPlayerData(player.FBUserID, player.NickName(), {}, player.AILevel > 0);
}

void UIObjectProfileBase::SetPopupProfileData(const User& data) {
  if (!labelName || !data || !data->playerData) return;
  const std::string nick = data->playerData->NickName();
  // The nick "1234" on account 1234 becomes "ID : 1234"; any other name stays as it stands.
  if (nick == ToText(data->ID())) labelName->SetText(Format("ID : {0}", nick));
}

void UIObjectProfileBase::Clear() {
  if (labelName) labelName->SetText({});
}
