#pragma once

#include <string>

#include "hud/turn/UIObjectTurn.h"

class Picture;
class Texture;

// A turn banner with its player's name and photo.
class UIObjectTurnPvP : public UIObjectTurn {
 public:
  static constexpr int TRY_MAX_COUNT = 3;  // repeats of a failed download

  void SetData(const UserData& data) override;

 private:
  void ShowPhotoOf(const Player& player);
  void RequestSocialPhoto();
  void Download(int repeatsLeft);
  void OnCallbackDownload(const std::string& photoId, std::shared_ptr<Texture> photo);

  OptionalRef<Picture> texPhoto;
  OptionalRef<Label> labelName;

  std::shared_ptr<Texture> profilePic;
  std::string m_fbUserID;  // whose photo that is; for a computer opponent, its address

  COMPONENT(UIObjectTurnPvP, UIObjectTurn, texPhoto, labelName);
};
