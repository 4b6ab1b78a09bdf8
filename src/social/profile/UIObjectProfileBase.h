#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "social/profile/ProfilePhoto.h"

class AssetImageLoader;
class Label;
class Picture;
struct UserData;

// Shows a player's name and photo. Its panel fills it when shown and clears it when closed.
class UIObjectProfileBase : public Component {
 public:
  using User = std::shared_ptr<UserData>;

  // The country is not shown.
  void SetPlayerData(const std::string& facebook_id, const std::string& nick, const std::string& country, bool is_ai);
  virtual void SetData(const User& data);
  // Marks a name that is only the player's id.
  virtual void SetPopupProfileData(const User& data);
  virtual void Clear();

 protected:
  OptionalRef<Label> labelName;
  OptionalRef<Picture> texPhoto;
  OptionalRef<AssetImageLoader> loaderFlag;
  // The layout draws a stand-in behind the picture, which shows until the photo comes.
  bool hasStandIn = false;

 private:
  ProfilePhoto m_photo;

  COMPONENT(UIObjectProfileBase, Component, labelName, texPhoto, loaderFlag, hasStandIn);
};
