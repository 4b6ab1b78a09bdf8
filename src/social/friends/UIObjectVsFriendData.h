/*
 * Binds a list row's widgets to one friend record from FriendVsManager. SetData takes the record,
 * and the inline accessors read it back, so the row's ID and its score mode come from the same
 * source. Every accessor defined here tests the record first, because a row may have none.
 */
#pragma once

#include "engine/scene/Component.h"
#include "social/friends/FriendVsManager.h"

class Label;
class Picture;

// One friend in the versus-friends list: level, chips or record against the player, online state or last login, and
// the challenge or invite button that fits.
class UIObjectVsFriendData final : public Component {
 public:
  NESTED_ENUM(eScore, eNone, eTied, eLose, eWin);

  void SetData(const FriendVsManager::FriendRow& row);
  void UpdateData();
  // A row without a record answers with an empty string, so a search by ID must not use an empty
  // one.
  std::string GetID() const { return m_friendData ? m_friendData->strFBUserID : std::string(); }
  // The sign of WinningChips picks the mode: -1 means score mode, 0 or 250 does not, and neither
  // does a row without a record.
  bool IsScoreMode() const { return m_friendData && m_friendData->WinningChips < 0; }
  eScore ScoreType() const;
  void Clear();
  void SetRequestTime();
  void ResetRequestTime();
  void UpdateDataForChallengeResetTime(const std::string& fb_id);

  // The last-seen text of an offline friend.
  static std::string LastSeen(std::int64_t lastLoginTicks);

 private:
  void OnCreate() override;
  void OnClick(SceneObject& button);
  void OnCallbackInvite(bool success, const FacebookInterface::Result& result);

  Ref<Label> labelName;
  Ref<SceneObject> goLevel;
  Ref<Label> labelLevel;
  Ref<SceneObject> goCoin;
  Ref<Label> labelCoin;
  Ref<SceneObject> goScore;
  Ref<Label> labelWinning;
  Ref<Label> labelMyScore;
  Ref<Label> labelFriendScore;
  Ref<SceneObject> objOnline;
  Ref<SceneObject> objOfflineIcon;
  Ref<Label> labelOffline;
  Ref<Picture> texPhoto;
  Ref<SceneObject> BtnChallengeOn;
  Ref<SceneObject> BtnChallengeOff;
  Ref<SceneObject> BtnNotAble;
  Ref<SceneObject> BtnInvite;
  Ref<SceneObject> BtnInviteOff;

  // Tested like a pointer; keep that test in new accessors.
  FriendVsManager::FriendRow m_friendData;

  COMPONENT(UIObjectVsFriendData, Component, labelName, goLevel, labelLevel, goCoin, labelCoin, goScore, labelWinning,
            labelMyScore, labelFriendScore, objOnline, objOfflineIcon, labelOffline, texPhoto, BtnChallengeOn,
            BtnChallengeOff, BtnNotAble, BtnInvite, BtnInviteOff);
};
