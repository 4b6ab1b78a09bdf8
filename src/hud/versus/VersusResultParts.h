#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "social/profile/ProfilePhoto.h"

class Animation;
class AssetImageLoader;
class Label;
class Picture;
class Player;
class Sprite;

// What the versus result screens share: the bar that says who won, and the photo and flag of a card.
namespace VersusResultParts {

struct ResultData {
  std::vector<Ref<SceneObject>> objs;
  OptionalRef<Label> labelSub;
  OptionalRef<SceneObject> transBG;
  // Faces the side of `team_index` (0 left, 1 right); a negative index leaves the background as it is.
  void SetActive(bool is_active, int team_index, std::string_view sub_data);
  FIELDS(objs, labelSub, transBG);
};

// A player's card on a result: photo, flag, name, the side's background, and the clips played on it.
struct PlayerCard {
  OptionalRef<Picture> texPhoto;
  OptionalRef<AssetImageLoader> loaderFlag;
  Ref<Label> labelName;
  Ref<Sprite> sprProfile;
  OptionalRef<Animation> aniPhotoScale;
  OptionalRef<Animation> aniTrophy;

  void Show(ProfilePhoto& photo, const Player& player, std::string_view background);
  // Hides the background, which lights only the winner's card, and forgets the flag.
  void Hide();
};

// The default picture at once, and the player's own when it comes.
void ShowPhotoAndFlag(ProfilePhoto& photo, Picture* texPhoto, AssetImageLoader* loaderFlag, const Player& player);

}  // namespace VersusResultParts
