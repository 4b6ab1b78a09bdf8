/*
 * Runs the screen that sends chips to friends or asks them for some. Activate opens it and starts
 * CheckPageData, which turns a stored page into checkable entries or requests the page from the
 * server; it has to be called again once the records are there. Scrolling to the last entry, or a
 * page that adds nobody, leads on to the next page through IvkNextPage. The entries hold the check
 * marks, the few row objects just mirror them, and the buttons are worked out anew from the
 * entries after each change.
 */
#include "social/friends/UIObjectSendGift.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/ShortListFit.h"
#include "social/friends/FriendVsManager.h"

using CommonDefines::ESocialType;

namespace {

struct Texts {
  const char* title;
  const char* send;
  const char* empty;
  const char* deselectAll;
  const char* selectAll;
};

const Texts& TextsOf(UIObjectSendGift::SendType type) {
  static constexpr Texts kSend{"Send_Free_Coins_Top", "Send_Free_Coin_Btn_Send", "Already_Sent_All_Gift",
                               "Send_Free_Coin_Deselect_All", "Send_Free_Coin_Select_All"};
  static constexpr Texts kRequest{"Request_Free_Coins_Top", "Send_Request_Coin_Btn_Send", "Already_Sent_All_Request",
                                  "Request_Free_Coin_Deselect_All", "Request_Free_Coin_Select_All"};
  return type == UIObjectSendGift::SendType::RequestCoins ? kRequest : kSend;
}

}  // namespace

void UIObjectSendGift::OnCreate() {
  wrapContentCoins->onInitializeItem = {this, &UIObjectSendGift::OnUpdateItem};
  for (SceneObject* button : {btnSend.Get(), btnSelectAll.Get(), btnClose.Get()}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectSendGift::OnClick};
  }
  SetUp();
}

// The shared callback is bound to this object and would outlive it, so it is dropped here.
void UIObjectSendGift::OnDestroy() { UIObjectFriendGiftData::SetToggleCallback(nullptr); }

// A few friends leave the foot of the paper to a word on what the page is for.
void UIObjectSendGift::OnLateUpdate() {
  constexpr float kLeast = 320;  // the gift and two lines of text
  if (!objListRoot || !objShortNoti || !goRootCoins->IsActiveSelf()) return;
  ShortListFit::FillBelow(*objListRoot, *objShortNoti,
                          wrapContentCoins->itemSize * static_cast<float>(m_listFriendsData.size()), kLeast);
}

void UIObjectSendGift::SetUp() {
  // Both OnCreate and Activate call this, so the screen can be activated before OnCreate has run;
  // the flag keeps the rows from being gathered twice.
  if (m_isSetUp) return;
  m_isSetUp = true;
  for (SceneObject* slot : wrapContentCoins->Node().Children()) {
    if (auto* row = slot->GetComponent<UIObjectFriendGiftData>()) m_listViewData.emplace_back(row);
  }
  UIObjectFriendGiftData::SetToggleCallback({this, &UIObjectSendGift::OnToggleCallback});
}

bool UIObjectSendGift::IsActivated() const { return goRootCoins->IsActiveSelf(); }

void UIObjectSendGift::Activate(SendType type) {
  SetUp();
  CurSendType = type;
  if (type == SendType::None) {
    Clear();
    goRootCoins->SetActive(false);
    objLoading->SetActive(false);
  } else {
    m_socialType = type == SendType::SendCoins ? ESocialType::GiftChip : ESocialType::RequestChip;
    const Texts& texts = TextsOf(type);
    labelTitle->SetText(Localization::Get(texts.title));
    labelSendBtn->SetText(Localization::Get(texts.send));
    labelUnableSendBtn->SetText(Localization::Get(texts.send));
    labelEmptyToSend->SetText(Localization::Get(texts.empty));
    // This reads CurSendType for its texts and sets the check mark that new entries start with, so
    // it comes after the type is stored and before the first page is read.
    ChangeSelectAllState(true);
    CheckBtnState(true);
    if (FriendVsManager::Instance().FriendCount() == 0) {
      objLoading->SetActive(false);
      PanelPopupMessage::ShowOk({}, Localization::Get("PopUp_FriendListNoFriend"));
    } else {
      goRootCoins->SetActive(true);
      m_nPage = 1;
      CheckPageData(1);
    }
  }
  // The root's real state decides, not the type: without friends the root is not opened, so a
  // closed screen leaves the mailbox's parts showing.
  for (const Ref<SceneObject>& hidden : objHide) {
    if (hidden) hidden->SetActive(!goRootCoins->IsActiveSelf());
  }
}

void UIObjectSendGift::CheckPageData(std::int16_t page) {
  const auto* records = FriendVsManager::Instance().GetFriendDataInPage(page);
  // While the page is not in the store, m_nPage stays put and the flag stops OnUpdateItem from
  // asking again. The loading mark shows just when there are no entries yet to look at.
  if (!records) {
    if (page == 1) wrapContentCoins->ResetContents(0);
    objLoading->SetActive(m_listFriendsData.empty());
    m_bRequestFriendNextPage = true;
    Debug::Log(Format("RequestFriendsInfoInPage : {0} >> {1}", m_nPage, page));
    return AccountNetworkFrame::Instance().RequestFriendsInfoInPage(page);
  }
  m_nPage = page;
  m_bRequestFriendNextPage = false;
  bool added = false;
  for (const FriendVsManager::FriendRecord& record : *records) {
    const std::string& id = record->FriendInfo.strFBUserID;
    if (!GlobalData::Instance().CheckSocialCoolTime(id, m_socialType)) continue;
    // A friend who is already listed is replaced, not doubled: the new entry goes to the end and
    // takes the current select-all state.
    std::erase_if(m_listFriendsData, [&](const Entry& entry) { return entry->fbid == id; });
    m_listFriendsData.push_back(UIObjectFriendGiftData::FriendGiftData::GetEmpty(
        id, FriendVsManager::Instance().GetFriendNick(id), m_bSelectAll));
    added = true;
  }
  objLoading->SetActive(false);
  const int count = static_cast<int>(m_listFriendsData.size());
  // Whichever page adds someone brings the buttons up to date, not only the first.
  if (added) {
    CheckBtnState(false);
    page == 1 ? wrapContentCoins->ResetContents(count) : wrapContentCoins->RefreshContents(count);
    return;
  }
  if (page == 1) {
    CheckBtnState(false);
    wrapContentCoins->ResetContents(count);
  }
  // A page whose friends were all skipped gives the list nothing new to scroll to, so the next
  // page is scheduled from here. If all of page 1 is on cool time, page 2 follows, and so on up to
  // MaxPage.
  CancelInvoke(&UIObjectSendGift::IvkNextPage);
  Invoke(&UIObjectSendGift::IvkNextPage, 0);
}

void UIObjectSendGift::IvkNextPage() {
  if (m_nPage < FriendVsManager::Instance().MaxPage()) CheckPageData(static_cast<std::int16_t>(m_nPage + 1));
}

void UIObjectSendGift::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  if (m_listFriendsData.empty()) return;
  const int count = static_cast<int>(m_listFriendsData.size());
  // Brings any index into 0 to count - 1, also a negative one, since % keeps the sign in C++: with
  // 5 friends, -1 becomes 4 and 7 becomes 2. The check above keeps count from being zero.
  const int index = ((realIndex % count) + count) % count;
  if (auto* row = slot.GetComponent<UIObjectFriendGiftData>()) row->SetData(m_listFriendsData[index]);
  // With 20 entries, showing index 19 reads the next page, unless a request is still open.
  if (realIndex >= count - 1 && !m_bRequestFriendNextPage) {
    CancelInvoke(&UIObjectSendGift::IvkNextPage);
    IvkNextPage();
  }
}

void UIObjectSendGift::RemoveData(const std::string& fb_id) {
  std::erase_if(m_listFriendsData, [&](const Entry& entry) { return entry->fbid == fb_id; });
  wrapContentCoins->RefreshContents(static_cast<int>(m_listFriendsData.size()));
  CheckBtnState(false);
}

void UIObjectSendGift::Clear() {
  m_nPage = 0;
  m_listFriendsData.clear();
  m_bRequestFriendNextPage = false;
  m_socialType = ESocialType::Max;
  // A call left pending would find m_nPage at 0 and could read page 1 into the closed screen.
  CancelInvoke(&UIObjectSendGift::IvkNextPage);
  for (const Ref<UIObjectFriendGiftData>& row : m_listViewData) {
    if (row) row->Clear();
  }
}

void UIObjectSendGift::CheckBtnState(bool is_init) {
  const bool anyChecked = std::ranges::any_of(m_listFriendsData, &UIObjectFriendGiftData::FriendGiftData::is_Checked);
  btnSend->SetActive(anyChecked);
  // The disabled look is the label's grey button.
  SceneObject& unableSend = labelUnableSendBtn->Node();
  (unableSend.Parent() ? *unableSend.Parent() : unableSend).SetActive(!anyChecked);
  btnSelectAll->SetActive(!m_listFriendsData.empty());
  // Its greyed copy stands in only while the list is still coming; with nobody left there is nothing to select.
  labelUnableSelectAll->Node().SetActive(m_listFriendsData.empty() && is_init);
  labelEmptyToSend->Node().SetActive(m_listFriendsData.empty() && !is_init);
}

void UIObjectSendGift::ChangeSelectAllState(bool is_all) {
  objSelectAllEnabled->SetActive(is_all);
  // Kept for later pages too, whose friends start checked or unchecked by it. The label names what
  // the next press will do, so it offers to deselect while everything is selected.
  m_bSelectAll = is_all;
  const Texts& texts = TextsOf(CurSendType);
  const std::string text = Localization::Get(is_all ? texts.deselectAll : texts.selectAll);
  labelSelectAll->SetText(text);
  labelUnableSelectAll->SetText(text);
}

void UIObjectSendGift::SetCheckAll(bool check) {
  // The entries change first, so that UpdateCheckState can copy them to the visible rows and
  // OnToggle finds nothing left to report. Friends scrolled out of view are covered as well.
  for (const Entry& entry : m_listFriendsData) entry->is_Checked = check;
  for (const Ref<UIObjectFriendGiftData>& row : m_listViewData) {
    if (row) row->UpdateCheckState();
  }
  CheckBtnState(false);
}

void UIObjectSendGift::OnToggleCallback(bool enable) {
  if (enable) {
    // Checking the last unchecked friend by hand turns select-all back on; a single uncheck turns
    // it off and leaves the other marks alone.
    if (std::ranges::all_of(m_listFriendsData, &UIObjectFriendGiftData::FriendGiftData::is_Checked)) {
      ChangeSelectAllState(true);
    }
  } else {
    ChangeSelectAllState(false);
  }
  CheckBtnState(false);
}

void UIObjectSendGift::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose.Get()) return Activate(SendType::None);
  if (&button == btnSelectAll.Get()) {
    ChangeSelectAllState(!m_bSelectAll);
    return SetCheckAll(m_bSelectAll);
  }
  // What remains is the send button. It takes the checked friends of the pages read so far, and
  // they stay listed until RemoveData takes them out.
  std::vector<std::string> ids;
  for (const Entry& entry : m_listFriendsData) {
    if (entry->is_Checked) ids.push_back(entry->fbid);
  }
  if (ids.empty()) return PanelPopupMessage::ShowOk({}, Localization::Get("Gift_No_Friend_Selected"));
  if (CurSendType == SendType::SendCoins) return AccountNetworkFrame::Instance().RequestGiftChipToSocialFriend(ids);
  AccountNetworkFrame::Instance().RequestRequestChipToSocialFriend(ids);
}
