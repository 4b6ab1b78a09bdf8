/*
 * Fills and clears the bar and the cards that result screens have in common. Optional widgets are
 * checked before use, so a layout may leave them out.
 */
#include "hud/versus/VersusResultParts.h"

#include "core/account/Player.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/ResourceManager.h"

namespace VersusResultParts {

void ResultData::SetActive(bool is_active, int team_index, std::string_view sub_data) {
  for (SceneObject* object : objs) object->SetActive(is_active);
  // Hiding leaves the caption and the facing of the background as they were.
  if (!is_active) return;
  if (labelSub) labelSub->SetText(sub_data);
  if (!transBG || team_index < 0) return;
  const Vec3 scale = transBG->LocalScale();
  // The absolute value makes the result independent of the current facing: from an x scale of
  // -1.2, team 0 gives 1.2 and team 1 gives -1.2, however often it is called.
  transBG->SetLocalScale({team_index == 1 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void ShowPhotoAndFlag(ProfilePhoto& photo, Picture* texPhoto, AssetImageLoader* loaderFlag, const Player& player) {
  if (loaderFlag) {
    loaderFlag->SetUIImage(ObjType::NationalFlag, ResourceManager::GetFlagResName(player.Country));
  }
  if (texPhoto) photo.Show(*texPhoto, player.FBUserID, player.NickName(), player.AILevel > 0);
}

void PlayerCard::Show(ProfilePhoto& photo, const Player& player, std::string_view background) {
  labelName->SetText(player.NickName());
  // Sets the picture of the background but not its visibility, which the result screen decides.
  sprProfile->SetSpriteName(background);
  ShowPhotoAndFlag(photo, texPhoto, loaderFlag, player);
}

void PlayerCard::Hide() {
  sprProfile->Node().SetActive(false);
  if (loaderFlag) loaderFlag->Clear();
}

}  // namespace VersusResultParts
