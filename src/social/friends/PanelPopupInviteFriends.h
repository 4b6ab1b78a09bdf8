#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/startup/WWWManager.h"
#include "shell/ui/UIPopupPanel.h"
#include "social/friends/UIObjectFriendData.h"
#include "social/network/FacebookInterface.h"

class CustomUIWrapContent;
class Widget;

// The player's friends who do not play yet, each with an invite button, and one button that invites the first fifty.
class PanelPopupInviteFriends final : public UIPopupPanel {
 public:
  using FriendData = UIObjectFriendData::FriendData;

  static constexpr int kMultiInviteCount = 50;

  void OnCallbackFriendsList(bool success, const FacebookInterface::Result& result);
  void OnCallbackInvite(bool success, const FacebookInterface::Result& result);
  void OnCallbackMultiInvite(bool success, const FacebookInterface::Result& result);
  void OnClickInvite(const std::string& id);
  void OnClickInvite(const std::vector<std::string>& ids);

  const std::vector<UIObjectFriendData::Friend>& Friends() const { return m_listFriends; }

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override { OnClick(*btnClose); }
  void ClearData();
  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnCallbackDownload(const WWWManager::WWWObject& request);
  void OnClick(SceneObject& button);

  Ref<CustomUIWrapContent> wrapContent;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnMultiInvite;
  Ref<SceneObject> objMultiInvited;
  Ref<SceneObject> objLoadingIndicatorRoot;
  Ref<SceneObject> objNoFriends;  // in place of an empty list once the answer is in
  // The popup, the Popup template's, and the list's room in it: as tall as the rows need, up to the screen's height.
  Ref<Widget> frame;
  Ref<Widget> objList;

  std::vector<UIObjectFriendData::Friend> m_listFriends;
  std::map<std::string, Ref<UIObjectFriendData>> m_dicData;
  std::map<std::string, std::shared_ptr<Texture>> m_dicTexData;
  std::string m_inviteID;
  bool b_multiInvite = false;
  bool m_isMultiInvited = false;  // a multi-invite went out

  COMPONENT(PanelPopupInviteFriends, UIPopupPanel, wrapContent, btnClose, btnMultiInvite, objMultiInvited,
            objLoadingIndicatorRoot, objNoFriends, frame, objList);
};
