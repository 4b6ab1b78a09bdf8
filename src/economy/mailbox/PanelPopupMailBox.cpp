/*
 * Runs the mailbox popup: an inbox of server and friend gifts, and a friends tab for sending or
 * requesting coins. UpdateItemList merges both gift lists from GlobalData into m_listMailItems and
 * works out their rewards, and the wrapped list then asks OnUpdateItem to fill its rows from them.
 * Collecting a gift only sends a request; the reply handler rebuilds the list, tells the player
 * the outcome and drops that gift's rewards. A per-frame sequence, running from OnIn to OnOut,
 * keeps the stamina timer and the layout current.
 */
#include "economy/mailbox/PanelPopupMailBox.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Format.h"
#include "core/CommonDefines.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/tables/CellText.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/mailbox/BadgeData.h"
#include "economy/mailbox/UIObjectMailboxItem.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/ShortListFit.h"
#include "social/friends/UIObjectSendGift.h"
#include "social/network/FacebookInterface.h"
#include "social/profile/UIObjectProfile.h"

using enum MailboxType;
using CommonDefines::ESocialType;

namespace {

// A RequestChip entry is left out: it is a friend asking for coins, so it adds no reward to its
// row and its success is told by a message instead of the gained-items popup.
bool PaysChips(ESocialType type) {
  return type == ESocialType::InviteSocialFriend || type == ESocialType::GiftChip ||
         type == ESocialType::GiftChipByRequest;
}

// A fresh box: one that shows already is closed first, and its callback goes with it.
void ShowBox(std::string_view title, std::string_view text) {
  if (auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage"); box && box->IsIn()) {
    box->Clear();
    box->Out();
  }
  PanelPopupMessage::ShowOk(title, text);
}

Toggle* ToggleOf(const SceneObject& button) { return button.GetComponent<Toggle>(); }

}  // namespace

// The gift reply handlers rebuild the list from GlobalData, so they count on its gift lists being
// up to date when their turn comes.
void PanelPopupMailBox::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RecvGiftResult, eMethodSequence::Fourth, &PanelPopupMailBox::OnRecvGiftResult);
  bind.On(GS2CProtocol::RecvSocialGiftAck, eMethodSequence::Fourth, &PanelPopupMailBox::OnRecvSocialGift);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Fourth, &PanelPopupMailBox::OnLocalPlayerData);
  bind.On(GS2CProtocol::GiftInfos, eMethodSequence::Second, &PanelPopupMailBox::OnGiftInfos);
  bind.On(GS2CProtocol::SocialFriendInfoInPageAck, eMethodSequence::Second,
          &PanelPopupMailBox::OnSocialFriendInfoInPage);
  bind.On(GS2CProtocol::NotifyUserSocialHistoryInfo, eMethodSequence::Fourth,
          &PanelPopupMailBox::OnUserSocialHistoryInfo);
  bind.On(GS2CProtocol::GiftChipToSocialFriendAck, eMethodSequence::Fourth, &PanelPopupMailBox::OnCoinReply);
  bind.On(GS2CProtocol::RequestChipToSocialFriendAck, eMethodSequence::Fourth, &PanelPopupMailBox::OnCoinReply);
}

void PanelPopupMailBox::OnAwake() {
  Super::OnAwake();
  // Set before any tab is activated, since filling the list relies on this callback.
  wrapContent->onInitializeItem = {this, &PanelPopupMailBox::OnUpdateItem};
  // The row widgets are collected once and reused for changing entries; OnOut needs them to clear
  // every row.
  for (SceneObject* child : wrapContent->Node().Children()) {
    if (auto* row = child->GetComponent<UIObjectMailboxItem>()) m_listChilds.emplace_back(row);
  }
  m_profile = GetAttachedScript<UIObjectProfile>("ItemBarMain");
  m_profile->SetVisualSet(UIObjectProfile::VisualSet::TicketSet);
  m_menu = GetAttachedScript<UIObjectMenu>("ItemBarBottom");
  m_menu->SetActType(UIObjectMenu::ActType::MailBox);
  m_menu->SetMenuClickEvent({this, &PanelPopupMailBox::OnClickBottomMenu});
  for (SceneObject* button : {btnInBox, btnFriendsGift, btnSendGifts, btnRequestGifts}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupMailBox::OnClickBtn};
  }
  scriptPopup->Activate(SendType::None);
}

void PanelPopupMailBox::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  RefreshProfile();
  m_menu->DisableGiftboxBadge();
  GlobalData& global = GlobalData::Instance();
  const bool noGifts = global.GiftData().list.empty() && global.SocialGiftData().listUserSocialGiftInfo.empty();
  // The friends tab opens first only for a logged-in player with nothing to collect. A single gift
  // of either kind, or no login, opens the inbox.
  const Type tab = FacebookInterface::IsLoggedIn() && noGifts ? FriendGift : Mail;
  // The tab is turned on first: the empty-inbox notice asks whether the inbox tab is the one on.
  if (Toggle* toggle = ToggleOf(tab == Mail ? *btnInBox : *btnFriendsGift)) toggle->SetOn(true);
  Activate(tab);
  StartSequence("Timer", Timer());
}

void PanelPopupMailBox::OnFocus() {
  Super::OnFocus();
  RefreshProfile();
}

void PanelPopupMailBox::OnOut() {
  Super::OnOut();
  // Rows are cleared before the reward maps because they were handed pointers to vectors inside
  // those maps.
  for (const Ref<UIObjectMailboxItem>& row : m_listChilds) row->Clear();
  m_dicRewards.clear();
  m_dicRewardsForFriends.clear();
  scriptPopup->Activate(SendType::None);
  m_listMailItems.clear();
  StopSequence("Timer");
}

void PanelPopupMailBox::OnEventEscape() {
  // The first escape closes the send or request popup, and the next one leaves the mailbox.
  if (scriptPopup->IsActivated()) return scriptPopup->Activate(SendType::None);
  m_menu->SetBackState();
}

void PanelPopupMailBox::RefreshProfile() { m_profile->SetData(UserManager::Instance().LocalUser()); }

// Loops without an end of its own; OnOut stops it by name. The stamina request goes out only when
// the player data says an update is due, while the timer and the layout are refreshed every frame.
Sequence PanelPopupMailBox::Timer() {
  while (true) {
    if (UserManager::LocalPlayer()->NeedStaminaUpdate()) {
      AccountNetworkFrame::Instance().RequestStamina();
      RefreshProfile();
    }
    m_profile->SetStaminaTimer();
    FitShortInbox();
    co_await NextFrame();
  }
}

// The list's full height is the row size times the number of entries: at a row size of 100, three
// entries need 300. Being called each frame, it follows the list as gifts are collected. Without
// the notice or the inbox widget nothing is fitted.
void PanelPopupMailBox::FitShortInbox() {
  constexpr float kLeast = 320;  // the gift and two lines of text
  const auto* inbox = objInBoxRoot->GetComponent<Widget>();
  if (!objShortNoti || !inbox) return;
  ShortListFit::FillBelow(*inbox, *objShortNoti, wrapContent->itemSize * static_cast<float>(m_listMailItems.size()),
                          kLeast);
}

void PanelPopupMailBox::Activate(Type type) {
  if (type == FriendGift) {
    objInBoxRoot->SetActive(false);
    objFriendsRoot->SetActive(true);
  } else if (type == Mail) {
    objInBoxRoot->SetActive(true);
    objFriendsRoot->SetActive(false);
    // The list must be rebuilt before ResetContents, because OnUpdateItem reads its entries from
    // m_listMailItems.
    UpdateItemList(true);
    wrapContent->ResetContents(static_cast<int>(m_listMailItems.size()));
  }
  // Comes last so that the badge and the empty notice see the list just built. The friends tab
  // does not rebuild it and counts the list as it stands.
  UpdateBadgeCounts();
}

void PanelPopupMailBox::OnClickBtn(SceneObject& btn) {
  SoundManager::Instance().PlayBtnSE(btn);
  if (&btn == btnInBox) return Activate(Mail);
  if (&btn == btnFriendsGift) return Activate(FriendGift);
  // Only the send and request buttons get this far, so both tabs open without a login. A player
  // who is not logged in gets the invitation popup instead.
  if (!FacebookInterface::IsLoggedIn()) {
    if (UIPopupPanel* invite = PopupUI::Instance().GetPanel("PanelPopupFacebookGift")) {
      UIPopupPanelManager::PlayPopup(invite);
    }
    return;
  }
  scriptPopup->Activate(&btn == btnSendGifts ? SendType::SendCoins : SendType::RequestCoins);
}

// Rebuilds the entries from GlobalData each time, but the rewards only on request. The reply
// handlers pass false, which keeps the vectors that rows may have been given, and then erase just
// the collected gift's rewards.
void PanelPopupMailBox::UpdateItemList(bool update_reward_list) {
  GlobalData& global = GlobalData::Instance();
  m_listMailItems.clear();
  for (const GiftInfo& gift : global.GiftData().list) m_listMailItems.push_back(GiftItem::GetEmpty(Mail, gift));
  for (const UserSocialGiftInfo& gift : global.SocialGiftData().listUserSocialGiftInfo) {
    m_listMailItems.push_back(SocialGiftItem::GetEmpty(FriendGift, gift));
  }
  // Types follow their enum order, so friend gifts come before mail, and within a type the newest
  // is first. A friend gift created at tick 100 still stands above a mail from tick 300. Entries
  // with equal times keep the order of their source list.
  std::ranges::stable_sort(m_listMailItems, [](const auto& a, const auto& b) {
    if (a->type != b->type) return a->type < b->type;
    return a->GetCreateDate().Ticks() > b->GetCreateDate().Ticks();
  });
  if (!update_reward_list) return;

  // Rewards live in two maps because a mail and a friend gift may have the same id.
  m_dicRewards.clear();
  for (const GiftInfo& gift : global.GiftData().list) m_dicRewards[gift.id] = CalcRewards(gift);
  m_dicRewardsForFriends.clear();
  for (const UserSocialGiftInfo& gift : global.SocialGiftData().listUserSocialGiftInfo) {
    // The entry is created even for a gift that pays no chips, so GetRewardItems returns an empty
    // vector for it and not null. Clearing keeps a repeated id from collecting two rewards.
    std::vector<RewardData>& rewards = m_dicRewardsForFriends[gift.i64GiftID];
    rewards.clear();
    if (PaysChips(gift.eSocialType)) rewards.push_back(RewardData::GetEmpty(Enum_ItemType::Chip, gift.i32RewardChip));
  }
}

// Amounts of zero or less give no reward, and when the item text yields no pairs, only the
// currencies remain. Rewards with the same sorting_index keep the order in which they are added
// here: cash, chips, stamina, items.
std::vector<RewardData> PanelPopupMailBox::CalcRewards(const GiftInfo& gift) {
  std::vector<RewardData> rewards;
  if (gift.cash > 0) rewards.push_back(RewardData::GetEmpty(Enum_ItemType::Cash, gift.cash));
  if (gift.chip > 0) rewards.push_back(RewardData::GetEmpty(Enum_ItemType::Chip, gift.chip));
  if (gift.stamina > 0) rewards.push_back(RewardData::GetEmpty(Enum_ItemType::Stamina, gift.stamina));
  if (const auto items = CommonDefines::GetItemIDandCounts(gift.itemTableIdAndCounts)) {
    for (const auto& [id, count] : *items) rewards.push_back(RewardData::GetEmpty(id, count));
  }
  std::ranges::stable_sort(rewards, {}, &RewardData::sorting_index);
  return rewards;
}

// Reads m_listMailItems, not GlobalData, so call it after the list has been rebuilt. The empty
// notice also needs the inbox toggle to be on, which keeps it off the friends tab.
void PanelPopupMailBox::UpdateBadgeCounts() {
  const Toggle* inbox = ToggleOf(*btnInBox);
  objEmptyNoti->SetActive(inbox && inbox->IsOn() && m_listMailItems.empty());
  badgeData->SetData(static_cast<int>(m_listMailItems.size()));
}

// Gives null for an unknown type or id. The pointer leads into the map and stays good while other
// ids are added or erased, but not once its own entry is erased or the map is cleared.
const std::vector<RewardData>* PanelPopupMailBox::GetRewardItems(Type type, std::int64_t id) const {
  const std::map<std::int64_t, std::vector<RewardData>>* rewards = nullptr;
  if (type == FriendGift) rewards = &m_dicRewardsForFriends;
  if (type == Mail) rewards = &m_dicRewards;
  if (!rewards) return nullptr;
  const auto found = rewards->find(id);
  return found == rewards->end() ? nullptr : &found->second;
}

void PanelPopupMailBox::OnUpdateItem(SceneObject& go, int /*wrapIndex*/, int realIndex) {
  const int count = static_cast<int>(m_listMailItems.size());
  // Guards the remainder below against division by zero.
  if (count == 0) return;
  auto* row = go.GetComponent<UIObjectMailboxItem>();
  if (!row) return;
  // Wraps any index, negative ones included, into the list. With 5 entries, 7 gives 2; -1 leaves a
  // remainder of -1, which becomes 4, the last entry. A single remainder would stay negative and
  // read outside the vector.
  const std::shared_ptr<MailboxItem>& item = m_listMailItems[((realIndex % count) + count) % count];
  // Rows are reused, so the previous entry is cleared before the next is shown.
  row->Clear();
  row->Activate(item, GetRewardItems(item->type, item->GetID()), {this, &PanelPopupMailBox::OnActionExecute});
}

// Nothing is removed from the list here; OnRecvGiftResult or OnRecvSocialGift rebuilds it when the
// reply arrives. The type picks the request, as the id alone does not say which kind of gift is
// meant.
void PanelPopupMailBox::OnActionExecute(const std::shared_ptr<MailboxItem>& item) {
  SoundManager::Instance().PlayBtnSE(nullptr);
  if (item->type == Mail) AccountNetworkFrame::Instance().RequestRecvGift(item->GetID());
  if (item->type == FriendGift) AccountNetworkFrame::Instance().RequestRecvSocialGift(item->GetID());
}

// Every button of the bottom menu closes the current popup level, whichever type it reports.
bool PanelPopupMailBox::OnClickBottomMenu(UIObjectMenu::ActType /*type*/) {
  UIPopupPanelManager::CloseCurrLevel();
  return true;
}

// Handed to the gained-items popup as its callback. It leaves the mailbox first and then opens the
// roulette.
void PanelPopupMailBox::OnCallbackRouletteGift() {
  m_menu->SetBackState();
  if (UIPopupPanel* roulette = PopupUI::Instance().GetPanel("PanelPopupRoulette")) {
    UIPopupPanelManager::PlayPopup(roulette);
  }
}

void PanelPopupMailBox::OnRecvGiftResult(const Pack_RewardItems& packet) {
  UpdateItemList(false);
  // Refreshed whatever the result, so the rows match the rebuilt list. Errors other than an
  // expired gift show no message.
  wrapContent->RefreshContents(static_cast<int>(m_listMailItems.size()));
  if (packet.errCode == ErrCode::GiftHasExpired) {
    PanelPopupMessage::ShowOk(Localization::Get("MailBox_RewardExpiredTitle"),
                              Localization::Get("MailBox_RewardExpired"));
  } else if (packet.errCode == ErrCode::ErrorNone) {
    SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
    GlobalData::Instance().ShowPopupGainedItemStatus(packet.DicUpdatePlayerStat, packet.DicUpdateItemAmount,
                                                     packet.paybackInfos,
                                                     {this, &PanelPopupMailBox::OnCallbackRouletteGift});
  }
  // Drops the rewards of this gift alone; the other rows still need theirs, as the rebuild above
  // did not recalculate them.
  m_dicRewards.erase(packet.rewardID);
  UpdateBadgeCounts();
}

void PanelPopupMailBox::OnRecvSocialGift(const Pack_ResultRecvSocialGift& packet) {
  // Ids are unique only within each list, so a server gift of the same id is no match.
  const auto found = std::ranges::find_if(m_listMailItems, [&packet](const auto& item) {
    return item->type == FriendGift && item->GetID() == packet.i64GiftID;
  });
  const UserSocialGiftInfo* gift = nullptr;
  std::shared_ptr<MailboxItem> collected;
  if (found != m_listMailItems.end()) {
    // This shared pointer keeps the entry alive: UpdateItemList clears the list, and without it
    // the gift pointer, used for the messages below, would dangle. That is also why the search
    // comes before the rebuild.
    collected = *found;
    gift = &static_cast<const SocialGiftItem&>(*collected).socialGift;
  }
  UpdateItemList(false);
  wrapContent->RefreshContents(static_cast<int>(m_listMailItems.size()));

  if (packet.eErrCode != ErrCode::ErrorNone) {
    // Only one failure is explained: answering a request from a friend who has already been sent
    // coins. Other errors just refresh the list.
    if (gift && packet.eErrCode == ErrCode::Social_Error_SocialGift_Already_Gift_Chip &&
        gift->eSocialType == ESocialType::RequestChip) {
      std::string text = Format(Localization::Get("Coin_Reply_Already02"), gift->strSenderNickName);
      const auto& history = GlobalData::Instance().SocialHistory().listUserSocialHistoryInfo;
      // The history entry of the same friend tells when coins can be sent again. The waiting time
      // is added only while it is still above zero; without an entry the message ends after its
      // first part.
      const auto entry = std::ranges::find(history, gift->strSenderFBID, &UserSocialHistoryInfo::strFriendFBID);
      if (entry != history.end()) {
        const TimeSpan left = DateTime(entry->i64ResetCoolTimeTicks, DateTimeKind::Utc) - Clock::UtcNow();
        if (left > TimeSpan())
          text += Format(Localization::Get("Coin_Reply_Already03"), GlobalData::GetEndinTime(left));
      }
      ShowBox(Localization::Get("Coin_Reply_Already01"), text);
    }
  } else if (gift) {
    // The amount shown comes from the Chip of the reward row named in the configuration, and from
    // the gift itself only if the setting or the row is missing. With 500 in the row and 300 in
    // the gift, the player reads 500.
    const std::optional<int> rewardRow = ConfigValues::FindInt("RewardForCoinPresent");
    const auto reward = rewardRow ? TableManager::GetData<TableHeader_Reward>(*rewardRow) : nullptr;
    const int amount = reward ? reward->Chip : gift->i32RewardChip;
    if (PaysChips(gift->eSocialType)) {
      GlobalData::Instance().ShowPopupGainedItemStatus({{CommonDefines::EPlayerStat::Chip, amount}}, {}, {},
                                                       {this, &PanelPopupMailBox::OnCallbackRouletteGift});
      SoundManager::Instance().PlaySE(AttachedSoundData::UI_RECEIVE);
    } else if (gift->eSocialType == ESocialType::RequestChip) {
      ShowBox(Localization::Get("Coin_Reply_Success01"),
              Format(Localization::Get("Coin_Reply_Success02"), gift->strSenderNickName, amount));
    }
  }
  m_dicRewardsForFriends.erase(packet.i64GiftID);
  UpdateBadgeCounts();
}

void PanelPopupMailBox::OnLocalPlayerData() { RefreshProfile(); }

void PanelPopupMailBox::OnGiftInfos() { UpdateBadgeCounts(); }

void PanelPopupMailBox::OnSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet) {
  // A page that arrives after the popup has closed, or with an error, is ignored.
  if (scriptPopup->IsActivated() && packet.eErrCode == ErrCode::ErrorNone)
    scriptPopup->CheckPageData(packet.i16PageNum);
}

void PanelPopupMailBox::OnUserSocialHistoryInfo(const Pack_UserSocialHistoryInfo& packet) {
  if (!scriptPopup->IsActivated()) return;
  for (const UserSocialHistoryInfo& entry : packet.listUserSocialHistoryInfo) {
    // A friend leaves the popup's list only if the entry is of the kind being shown: having sent
    // coins to someone does not remove them from the list for requesting coins.
    if (entry.eSocialType == scriptPopup->GetSocialType()) scriptPopup->RemoveData(entry.strFriendFBID);
  }
}

void PanelPopupMailBox::OnCoinReply(const Pack_ErrCode& packet) {
  // Sending and requesting share this reply, and every error code gives the same failure text.
  ShowBox({}, Localization::Get(packet.errCode == ErrCode::ErrorNone ? "Coin_Reply_Success01" : "Coin_Reply_Failed01"));
}
