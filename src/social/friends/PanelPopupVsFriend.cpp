/*
 * Lists friends who can be challenged, built from two sources: the social network's answer and the
 * game server's pages. OnIn asks the network first; OnCallbackFriends stores the rows in
 * FriendVsManager and then asks for a server page if friends are counted there. The page's reply
 * syncs the data and shows the sorted list, and scrolling past the pages already asked for
 * requests the next one. The rows live in the shared manager, so OnOut has to clear them as well
 * as the popup's own maps.
 */
#include "social/friends/PanelPopupVsFriend.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/messages/SocialRecords.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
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
#include "social/friends/UIObjectInvite.h"
#include "social/friends/UIObjectVsFriendData.h"

using FriendRow = FriendVsManager::FriendRow;

namespace {

FriendVsManager& Friends() { return FriendVsManager::Instance(); }

constexpr float kRow = 146;    // a row's height, as the list has it
constexpr float kLeast = 620;  // room for the spinner, or for the mark that says nobody plays yet

// Case-insensitive first, so that "amy" and "Amy" sit together.
bool NameBefore(const std::string& a, const std::string& b) {
  // Taken as unsigned char because tolower is undefined for negative values, which bytes above 127
  // would be where char is signed.
  const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  const bool more = std::ranges::lexicographical_compare(b, a, {}, lower, lower);
  // If neither name is less without case, the exact comparison decides, so different spellings
  // never tie. "amy" and "Amy" are equal in the first step, and then "Amy" comes first because
  // capitals have lower codes.
  return less != more ? less : a < b;
}

}  // namespace

// Online friends come first and are ordered by name alone. Among those offline, the same build
// goes first, then friends from the social network, then the name. Each step returns only on a
// difference, which keeps the order consistent, as the sort requires.
bool PanelPopupVsFriend::ComesFirst(const FriendVsManager::VsFriendData& a, const FriendVsManager::VsFriendData& b) {
  if (a.IsOnline != b.IsOnline) return a.IsOnline;
  if (!a.IsOnline) {
    // The build decides whatever the cool-down: ordering by the cool-down as well gave no consistent order.
    if (a.IsEqualBuildVersion != b.IsEqualBuildVersion) return a.IsEqualBuildVersion;
    if (a.IsRavelinFriend != b.IsRavelinFriend) return a.IsRavelinFriend;
  }
  return NameBefore(a.strNickName, b.strNickName);
}

void PanelPopupVsFriend::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::SocialFriendInfoInPageAck, eMethodSequence::Second,
          &PanelPopupVsFriend::OnRequestSocialFriendInfoInPage);
}

void PanelPopupVsFriend::OnAwake() {
  Super::OnAwake();
  wrapContent->onInitializeItem = {this, &PanelPopupVsFriend::OnUpdateItem};
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupVsFriend::OnClick};
  TouchArea::Of(*btnInviteAll).onClick = {this, &PanelPopupVsFriend::OnClick};
  const auto reward =
      TableManager::GetData<TableHeader_Reward>(TableManager::GetConfigValue<int>("RewardForFacebookInvite"));
  // Without a reward row the label keeps the text it already has.
  if (reward) labelInviteAll->SetText(Format(Localization::Get("FriendInviteRewardFooterDesc02"), reward->Chip));
  if (scriptInvite) {
    scriptInvite->SetCallback(
        [] { UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupInviteFriends")); });
  }
}

void PanelPopupVsFriend::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  wrapContent->ResetContents(0);
  ShortListFit::Fit(*frame, *objList, kLeast);
  loading->SetActive(true);
  objNoFriends->SetActive(false);
  btnInviteAll->SetActive(true);
  FacebookInterface::Instance().RequestGetRavelinFriends({this, &PanelPopupVsFriend::OnCallbackFriends},
                                                         TableManager::GetConfigValue<int>("FriendsListMaxCnt"));
}

// Runs on after a failure too, since the server may know friends that the network did not deliver.
// If the server counts none, the network's rows are shown alone, and the message appears only if
// both sources are empty.
void PanelPopupVsFriend::OnCallbackFriends(bool success, const FacebookInterface::Result& result) {
  if (success) {
    if (const Json* data = result.values.Find("data"); data && data->IsArray()) {
      for (const Json& entry : data->Items()) {
        auto row = std::make_shared<FriendVsManager::VsFriendData>();
        const auto text = [](const Json& value) { return value.IsNull() ? std::string() : value.AsString(); };
        row->strFBUserID = text(entry["id"]);
        row->imgUrl = text(entry["picture"]["data"]["url"]);
        row->strNickName = text(entry["first_name"]);
        // Marks the row as coming from the network; ComesFirst uses this among offline friends.
        row->IsRavelinFriend = true;
        Friends().m_listFriends.push_back(std::move(row));
      }
    }
  }
  FacebookInterface::Instance().CancelRequestGetRavelinFriends({this, &PanelPopupVsFriend::OnCallbackFriends});
  if (Friends().FriendCount() > 0) {
    loading->SetActive(true);
    return RequestPage(Friends().CurFriendsPage());
  }
  loading->SetActive(false);
  if (!Friends().m_listFriends.empty()) return UpdateFriendInfo();
  objNoFriends->SetActive(true);
  ShortListFit::Fit(*frame, *objList, kLeast);
  PanelPopupMessage::ShowOk({}, Localization::Get("PopUp_FriendListNoFriend"));
}

void PanelPopupVsFriend::RequestPage(std::int16_t page) {
  if (page > 0) AccountNetworkFrame::Instance().RequestFriendsInfoInPage(page);
}

void PanelPopupVsFriend::OnRequestSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet) {
  loading->SetActive(false);
  // Cleared before the error check, so that a failed page does not block later ones.
  IsRequestFriendNextPage = false;
  if (packet.eErrCode != ErrCode::ErrorNone) {
    // After an error the rows already gathered are still shown.
    if (!Friends().m_listFriends.empty()) UpdateFriendInfo();
    return;
  }
  Friends().SetFriendsPage(packet.i16PageNum);
  Friends().SyncAllFriendData();
  // Only the first page sorts and resets the list. Doing so for later pages would rearrange the
  // rows while the player scrolls.
  if (packet.i16PageNum <= 1) UpdateFriendInfo();
}

void PanelPopupVsFriend::UpdateFriendInfo() {
  std::ranges::stable_sort(Friends().m_listFriends,
                           [](const FriendRow& a, const FriendRow& b) { return ComesFirst(*a, *b); });
  const auto rows = static_cast<float>(Friends().m_listFriends.size());
  // Five friends ask for 5 * 146 = 730; none ask for the 620 that the mark needs.
  ShortListFit::Fit(*frame, *objList, rows > 0 ? kRow * rows : kLeast);
  wrapContent->ResetContents(static_cast<int>(Friends().m_listFriends.size()));
}

void PanelPopupVsFriend::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto& rows = Friends().m_listFriends;
  if (rows.empty()) return;
  const int count = static_cast<int>(rows.size());
  const int index = ((realIndex % count) + count) % count;
  auto* widget = slot.GetComponent<UIObjectVsFriendData>();
  if (!widget) return;

  // Read before SetData gives the widget its new friend. The old friend's callback must go, or a
  // picture arriving for that friend would refresh a widget that now shows somebody else.
  const std::string shownBefore = widget->GetID();
  if (const auto held = m_dicData.find(shownBefore); held != m_dicData.end() && held->second.Get() == widget) {
    m_dicData.erase(held);
    const auto old = std::ranges::find_if(rows, [&](const FriendRow& row) { return row->strFBUserID == shownBefore; });
    if (old != rows.end()) (*old)->callback = nullptr;
  }
  const FriendRow& row = rows[index];
  Debug::Log("_target_data.strNickName =" + row->strNickName);
  // A friend already held by another widget keeps that one, so the callback and the map entry go
  // on naming the same widget.
  if (!m_dicData.contains(row->strFBUserID)) {
    row->callback = {widget, &UIObjectVsFriendData::UpdateData};
    m_dicData[row->strFBUserID] = widget;
  }
  // Pictures already loaded are shared by URL, and IsExist keeps a second request from starting
  // for the same one.
  if (!row->tex) {
    if (const auto loaded = m_dicTexData.find(row->imgUrl); loaded != m_dicTexData.end()) {
      row->tex = loaded->second;
    } else if (!row->imgUrl.empty() && !WWWManager::Instance().IsExist(row->imgUrl)) {
      WWWManager::Instance().LoadWWWAsync(row->imgUrl, {this, &PanelPopupVsFriend::OnCallbackDownload});
    }
  }
  widget->SetData(row);

  FriendVsManager& friends = Friends();
  // The unwrapped index shows how far the list has been scrolled. If a page held 20 friends and
  // page 1 was current, index 20 would ask for page 2. The flag lets one request run at a time, as
  // many slots may pass the limit before the reply.
  if (friends.CurFriendsPage() < friends.MaxPage() && !IsRequestFriendNextPage &&
      realIndex >= friends.CurFriendsPage() * FriendVsManager::kFriendsPerPage) {
    loading->SetActive(true);
    IsRequestFriendNextPage = true;
    // The page moves on before the reply, which then sets it again from its own number.
    friends.SetFriendsPage(static_cast<std::int16_t>(friends.CurFriendsPage() + 1));
    Debug::Log(Format("RequestFriendsInfoInPage = {0}", friends.CurFriendsPage()));
    RequestPage(friends.CurFriendsPage());
  }
}

void PanelPopupVsFriend::OnCallbackDownload(const WWWManager::WWWObject& request) {
  if (!WWWManager::IsSuccess(request)) return WWWManager::Instance().Clear(request.path);
  const auto picture = Texture::FromFile(request.Body());
  if (!picture) return WWWManager::Instance().Clear(request.path);
  // The first picture for a URL is kept, and every friend with that URL and no picture yet gets
  // the same one.
  const auto& kept = m_dicTexData.try_emplace(request.path, picture).first->second;
  for (const FriendRow& row : Friends().m_listFriends) {
    if (row->imgUrl != request.path || row->tex) continue;
    row->tex = kept;
    row->callback();
  }
}

void PanelPopupVsFriend::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClick(*btnClose);
}

void PanelPopupVsFriend::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnClose.Get()) return Out();
  // Every button other than close lands here. The result is ignored, so nothing in the popup
  // changes after the invitation.
  FacebookInterface::Instance().RequestInvitation([](bool) {});
}

void PanelPopupVsFriend::OnOut() {
  Super::OnOut();
  // A reply may still be outstanding when the popup closes. A flag left set would stop paging at
  // the next opening until some reply came in.
  IsRequestFriendNextPage = false;
  Friends().ResetFriendsPage();
  FacebookInterface::Instance().CancelRequestGetRavelinFriends({this, &PanelPopupVsFriend::OnCallbackFriends});
  FacebookInterface::Instance().CancelRequestGetFriends({this, &PanelPopupVsFriend::OnCallbackFriends});
  _InviteIndexList.clear();
  // OnCallbackFriends only appends, so rows left in the manager would appear twice at the next
  // opening.
  Friends().ClearFriendsData();
  for (auto& [id, widget] : m_dicData) {
    // The map's reference to a widget may be empty by now, hence the test.
    if (widget) widget->Clear();
  }
  m_dicData.clear();
  m_dicTexData.clear();
  loading->SetActive(false);
}
