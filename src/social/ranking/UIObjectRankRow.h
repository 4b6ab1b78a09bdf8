#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
class Picture;
class RankUserItem;
class Sprite;
class Texture;

// What a chip row and a time-race row share: place, medal for the first three, level, name, flag and photo.
class UIObjectRankRow : public Component {
 public:
  static constexpr const char* rank1st = "Ranking1st";
  static constexpr const char* rank2nd = "Ranking2nd";
  static constexpr const char* rank3rd = "Ranking3rd";

  // `rank` counts from 0; -1 for none.
  void Activate(const RankUserItem& user, int rank, bool isMine);
  // The content stays until the next Activate overwrites it.
  void Clear() {}

  const std::string& ShownFacebookId() const { return m_fbUserID; }

 protected:
  virtual void ShowValue(const RankUserItem& user) = 0;
  virtual int Level(const RankUserItem& user, bool isMine) const;

  Ref<Label> labelRank;
  Ref<Label> labelLv;
  Ref<Label> labelName;
  Ref<SceneObject> objMyRank;
  OptionalRef<AssetImageLoader> loaderFlag;
  Ref<SceneObject> objTop3;
  Ref<Sprite> sprTop3;
  OptionalRef<Picture> texPhoto;

 private:
  void ShowPhoto(const RankUserItem& user);
  void OnPhoto(const std::string& id, std::shared_ptr<Texture> photo);

  std::shared_ptr<Texture> profilePic;
  std::string m_fbUserID;

  COMPONENT(UIObjectRankRow, Component, labelRank, labelLv, labelName, objMyRank, loaderFlag, objTop3, sprTop3,
            texPhoto);
};
