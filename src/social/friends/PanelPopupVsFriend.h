#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/startup/WWWManager.h"
#include "shell/ui/UINetPopupPanel.h"
#include "social/friends/FriendVsManager.h"

class CustomUIWrapContent;
class Label;
class UIObjectInvite;
class UIObjectVsFriendData;
class Widget;
struct Pack_SocialFriendInfoInPage;

// The player's friends who play, with their level, chips or record, online state, and a challenge button; the footer
// invites friends who do not play. Records come from the server a page of twenty at a time, as the list scrolls.
class PanelPopupVsFriend final : public UINetPopupPanel {
 public:
  void BindMessages(MessageBindings& bind) const override;
  void OnRequestSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet);

  // Online first; then offline friends on a compatible build; friends who play before the others; then by name.
  static bool ComesFirst(const FriendVsManager::VsFriendData& a, const FriendVsManager::VsFriendData& b);

  bool IsRequestFriendNextPage = false;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnCallbackFriends(bool success, const FacebookInterface::Result& result);
  void RequestPage(std::int16_t page);
  void UpdateFriendInfo();
  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnCallbackDownload(const WWWManager::WWWObject& request);
  void OnClick(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnInviteAll;
  Ref<CustomUIWrapContent> wrapContent;
  Ref<SceneObject> loading;
  Ref<SceneObject> objNoFriends;             // stays behind the message box that says nobody plays yet
  OptionalRef<UIObjectInvite> scriptInvite;  // under the empty mark: the list of friends who could be invited
  OptionalRef<SceneObject> scrollBar;
  Ref<Label> labelInviteAll;
  // The popup, the Popup template's, and the list's room in it: as tall as the rows need, up to the screen's height.
  Ref<Widget> frame;
  Ref<Widget> objList;

  std::map<std::string, Ref<UIObjectVsFriendData>> m_dicData;
  // Shared with the rows that show them, so a picture is released once, when both have let go.
  std::map<std::string, std::shared_ptr<Texture>> m_dicTexData;
  std::vector<int> _InviteIndexList;

  COMPONENT(PanelPopupVsFriend, UINetPopupPanel, btnClose, btnInviteAll, wrapContent, loading, objNoFriends,
            scriptInvite, scrollBar, labelInviteAll, frame, objList);
};
