#pragma once

#include <vector>

#include "core/CommonDefines.h"
#include "economy/mailbox/PanelPopupMailBox.h"
#include "engine/scene/Component.h"
#include "social/friends/UIObjectFriendGiftData.h"

class CustomUIWrapContent;
class Label;
class Widget;

// The mailbox's sub-screen for sending free chips to friends who play, or asking them for chips: a paged, checkable
// list of the friends to whom the action is allowed now, with select-all and send.
class UIObjectSendGift final : public Component {
 public:
  // The mailbox's two buttons.
  using SendType = PanelPopupMailBox::SendType;
  using Entry = UIObjectFriendGiftData::Entry;

  void Activate(SendType type);
  bool IsActivated() const;
  CommonDefines::ESocialType GetSocialType() const { return m_socialType; }
  // A page of the friend store, or the request for it.
  void CheckPageData(std::int16_t page);
  // The friend just got the gift or request.
  void RemoveData(const std::string& fb_id);
  void Clear();

  const std::vector<Entry>& Entries() const { return m_listFriendsData; }

  // Shown while the sub-screen is closed: the mailbox's own parts.
  std::vector<Ref<SceneObject>> objHide;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  void SetUp();
  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void IvkNextPage();
  void CheckBtnState(bool is_init);
  void ChangeSelectAllState(bool is_all);
  void SetCheckAll(bool check);
  void OnToggleCallback(bool enable);
  void OnClick(SceneObject& button);

  Ref<Label> labelTitle;
  Ref<Label> labelSendBtn;
  Ref<Label> labelUnableSendBtn;
  Ref<Label> labelSelectAll;
  Ref<Label> labelUnableSelectAll;
  Ref<Label> labelEmptyToSend;
  Ref<CustomUIWrapContent> wrapContentCoins;
  Ref<SceneObject> btnSend;
  Ref<SceneObject> btnSelectAll;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> objSelectAllEnabled;
  Ref<SceneObject> goRootCoins;
  Ref<SceneObject> objLoading;
  OptionalRef<SceneObject> scrollBar;
  OptionalRef<Widget> objListRoot;
  OptionalRef<Widget> objShortNoti;

  std::vector<Entry> m_listFriendsData;
  std::vector<Ref<UIObjectFriendGiftData>> m_listViewData;
  SendType CurSendType = SendType::None;
  CommonDefines::ESocialType m_socialType = CommonDefines::ESocialType::Max;
  std::int16_t m_nPage = 0;
  bool m_bSelectAll = false;
  bool m_bRequestFriendNextPage = false;
  bool m_isSetUp = false;

  COMPONENT(UIObjectSendGift, Component, objHide, labelTitle, labelSendBtn, labelUnableSendBtn, labelSelectAll,
            labelUnableSelectAll, labelEmptyToSend, wrapContentCoins, btnSend, btnSelectAll, btnClose,
            objSelectAllEnabled, goRootCoins, objLoading, scrollBar, objListRoot, objShortNoti);
};
