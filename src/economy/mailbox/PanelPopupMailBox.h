#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/mailbox/MailboxItem.h"
#include "economy/mailbox/RewardData.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"

class BadgeData;
class CustomUIWrapContent;
class UIObjectMailboxItem;
class UIObjectProfile;
class UIObjectSendGift;
class Widget;
struct Pack_ErrCode;
struct Pack_RewardItems;
struct Pack_ResultRecvSocialGift;
struct Pack_SocialFriendInfoInPage;
struct Pack_UserSocialHistoryInfo;

// The mailbox, "PanelPopupGiftBox": gifts of the server and of friends in one list, each collected by its button, and
// a second tab for sending coins to friends or asking them for some.
class PanelPopupMailBox final : public UIPopupPanelAttach {
 public:
  using Type = MailboxType;
  NESTED_ENUM(SendType, None, SendCoins, RequestCoins);

  void Activate(Type type);
  void UpdateItemList(bool update_reward_list);
  static std::vector<RewardData> CalcRewards(const GiftInfo& gift);
  void UpdateBadgeCounts();
  const std::vector<RewardData>* GetRewardItems(Type type, std::int64_t id) const;
  const std::vector<std::shared_ptr<MailboxItem>>& Items() const { return m_listMailItems; }

  void BindMessages(MessageBindings& bind) const override;
  void OnRecvGiftResult(const Pack_RewardItems& packet);
  void OnRecvSocialGift(const Pack_ResultRecvSocialGift& packet);
  void OnLocalPlayerData();
  void OnGiftInfos();
  void OnSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet);
  void OnUserSocialHistoryInfo(const Pack_UserSocialHistoryInfo& packet);
  void OnCoinReply(const Pack_ErrCode& packet);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& btn);
  void OnUpdateItem(SceneObject& go, int wrapIndex, int realIndex);
  void OnActionExecute(const std::shared_ptr<MailboxItem>& item);
  bool OnClickBottomMenu(UIObjectMenu::ActType type);
  void OnCallbackRouletteGift();
  void RefreshProfile();
  // Fills the paper below a short inbox's rows with a word on where gifts come from, so that it does not look empty.
  void FitShortInbox();
  Sequence Timer();

  Ref<SceneObject> btnInBox;
  Ref<SceneObject> btnFriendsGift;
  Ref<SceneObject> objInBoxRoot;
  Ref<SceneObject> objFriendsRoot;
  Ref<CustomUIWrapContent> wrapContent;
  Ref<SceneObject> objEmptyNoti;
  OptionalRef<Widget> objShortNoti;
  Ref<BadgeData> badgeData;
  Ref<SceneObject> btnRequestGifts;
  Ref<SceneObject> btnSendGifts;
  // The friend list that sends coins or asks for them.
  Ref<UIObjectSendGift> scriptPopup;

  std::vector<Ref<UIObjectMailboxItem>> m_listChilds;
  std::vector<std::shared_ptr<MailboxItem>> m_listMailItems;
  std::map<std::int64_t, std::vector<RewardData>> m_dicRewards;
  std::map<std::int64_t, std::vector<RewardData>> m_dicRewardsForFriends;
  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;

  COMPONENT(PanelPopupMailBox, UIPopupPanelAttach, btnInBox, btnFriendsGift, objInBoxRoot, objFriendsRoot, wrapContent,
            objEmptyNoti, objShortNoti, badgeData, btnRequestGifts, btnSendGifts, scriptPopup);
};
