/*
 * Asks the social network for friends when the popup comes in, shows them in a wrapping list and
 * sends invites, one by one or many at once. The answer fills m_listFriends; the list then calls
 * OnUpdateItem, which ties a reused row to a friend through m_dicData and starts the picture's
 * download. A finished download or accepted invite changes the friend's shared data first, then
 * redraws the row that m_dicData holds for that ID. OnOut drops friends, rows, pictures and the
 * pending invite, so the next opening starts from an empty list.
 */
#include "social/friends/PanelPopupInviteFriends.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/tables/TableManager.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/ShortListFit.h"

using Friend = UIObjectFriendData::Friend;

namespace {

constexpr float kRow = 120;    // a row's height, as the list has it
constexpr float kLeast = 520;  // room for the spinner, or for the mark that says nobody is there

}  // namespace

void PanelPopupInviteFriends::OnCreate() {
  Super::OnCreate();
  wrapContent->onInitializeItem = {this, &PanelPopupInviteFriends::OnUpdateItem};
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupInviteFriends::OnClick};
  TouchArea::Of(*btnMultiInvite).onClick = {this, &PanelPopupInviteFriends::OnClick};
}

void PanelPopupInviteFriends::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // The callback belongs to the row class, not to one row, so it is set on the way in and taken
  // back in OnOut.
  UIObjectFriendData::SetCallback({this, [this](const std::string& id) { OnClickInvite(id); }});
  wrapContent->ResetContents(0);
  ShortListFit::Fit(*frame, *objList, kLeast);
  objLoadingIndicatorRoot->SetActive(true);
  objNoFriends->SetActive(false);
  btnMultiInvite->SetActive(!b_multiInvite);
  // Only after one that went out: a cancelled or failed one invited nobody.
  objMultiInvited->SetActive(m_isMultiInvited);
  FacebookInterface::Instance().RequestGetFriends({this, &PanelPopupInviteFriends::OnCallbackFriendsList},
                                                  TableManager::GetConfigValue<int>("InviteFriendsListCnt"));
}

void PanelPopupInviteFriends::OnOut() {
  Super::OnOut();
  ClearData();
  FacebookInterface::Instance().CancelRequestGetFriends({this, &PanelPopupInviteFriends::OnCallbackFriendsList});
  FacebookInterface::Instance().CancelInvitation({this, &PanelPopupInviteFriends::OnCallbackInvite});
  UIObjectFriendData::SetCallback(nullptr);
}

// Friends go before the rows: the loop needs their URLs to clear the downloads, and the row map is
// walked on its own afterwards. The manager is fetched through a pointer that may be null, in
// which case only the pictures are let go.
void PanelPopupInviteFriends::ClearData() {
  WWWManager* downloads = WWWManager::Instance_noneCreate();
  for (const Friend& one : m_listFriends) {
    if (downloads && !one->img_url.empty()) downloads->Clear(one->img_url);
    one->tex.reset();
  }
  m_listFriends.clear();
  for (auto& [id, row] : m_dicData) {
    if (row) row->Clear();
  }
  m_dicData.clear();
  // The rows and this map share each picture: it is released once, when the last lets go.
  m_dicTexData.clear();
  // OnOut also cancels the callback that would have emptied this. An ID left here would make
  // OnClickInvite refuse every single invite at the next opening.
  m_inviteID.clear();
}

// A failed request and an answer without a data array both end as an empty list, so the spinner
// stops and the mark for nobody appears in either case. Entries are appended, which relies on
// ClearData having emptied the list.
void PanelPopupInviteFriends::OnCallbackFriendsList(bool success, const FacebookInterface::Result& result) {
  if (success) {
    Debug::Log(Format("OnCallbackFriendsList : {0} friends",
                      result.values["data"].IsArray() ? result.values["data"].Items().size() : 0));
    if (const Json* data = result.values.Find("data"); data && data->IsArray()) {
      for (const Json& entry : data->Items()) {
        // A field that is null becomes an empty string. A friend without a picture URL then starts
        // no download, and one without an ID cannot be invited from the row.
        const auto text = [](const Json& value) { return value.IsNull() ? std::string() : value.AsString(); };
        m_listFriends.push_back(std::make_shared<FriendData>(FriendData{
            text(entry["id"]), text(entry["first_name"]), text(entry["picture"]["data"]["url"]), nullptr, true}));
      }
    }
  }
  // Plain string order, so capitals come before small letters: "Zoe" stands before "amy". Equal
  // names keep the order of the answer. The sort must come before ResetContents, since slots find
  // friends by index.
  std::ranges::stable_sort(m_listFriends, {}, &FriendData::name);
  objLoadingIndicatorRoot->SetActive(false);
  objNoFriends->SetActive(m_listFriends.empty());
  // Nobody to invite: the message says so, and a button that would invite nobody goes.
  if (m_listFriends.empty()) btnMultiInvite->SetActive(false);
  // Three friends ask for 3 * 120 = 360; an empty list asks for the 520 that the mark needs.
  ShortListFit::Fit(*frame, *objList, m_listFriends.empty() ? kLeast : kRow * static_cast<float>(m_listFriends.size()));
  wrapContent->ResetContents(static_cast<int>(m_listFriends.size()));
  FacebookInterface::Instance().CancelRequestGetFriends({this, &PanelPopupInviteFriends::OnCallbackFriendsList});
}

void PanelPopupInviteFriends::OnUpdateItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  if (m_listFriends.empty()) return;
  const int count = static_cast<int>(m_listFriends.size());
  // The index may be negative or past the end, so it is wrapped twice: with 5 friends, -1 gives
  // (-1 + 5) % 5 = 4, and 7 gives 2.
  const Friend& shown = m_listFriends[((realIndex % count) + count) % count];
  auto* row = slot.GetComponent<UIObjectFriendData>();
  if (!row) return;
  // The row still carries the ID of the friend it showed before. That entry goes only if it points
  // to this very row, because another slot may have taken the ID over in the meantime.
  if (const auto held = m_dicData.find(row->GetID()); held != m_dicData.end() && held->second.Get() == row) {
    m_dicData.erase(held);
  }
  m_dicData.try_emplace(shown->id, row);
  // A picture is looked for on the friend, then among those already loaded, and only then
  // requested, once per URL: IsExist holds back a second request for one under way.
  if (!shown->tex) {
    if (const auto loaded = m_dicTexData.find(shown->img_url); loaded != m_dicTexData.end()) {
      shown->tex = loaded->second;
    } else if (!shown->img_url.empty() && !WWWManager::Instance().IsExist(shown->img_url)) {
      WWWManager::Instance().LoadWWWAsync(shown->img_url, {this, &PanelPopupInviteFriends::OnCallbackDownload});
    }
  }
  row->SetData(shown);
}

void PanelPopupInviteFriends::OnCallbackDownload(const WWWManager::WWWObject& request) {
  const auto picture = WWWManager::IsSuccess(request) ? Texture::FromFile(request.Body()) : nullptr;
  // Not tried again.
  if (!picture) return WWWManager::Instance().Clear(request.path);
  const auto& kept = m_dicTexData.try_emplace(request.path, picture).first->second;
  // Several friends may share a URL, so the search does not stop at the first. Friends without a
  // row at the moment only keep the picture, and OnUpdateItem hands it over when they scroll in.
  for (const Friend& one : m_listFriends) {
    if (one->img_url != request.path || one->tex) continue;
    one->tex = kept;
    if (const auto row = m_dicData.find(one->id); row != m_dicData.end() && row->second) row->second->UpdateData();
  }
}

// One single invite at a time: m_inviteID is set from the request until OnCallbackInvite clears
// it, and clicks in between do nothing. Without a text to send nothing goes out either.
void PanelPopupInviteFriends::OnClickInvite(const std::string& id) {
  const std::string message = Localization::Get("Invite_FacebookMsg");
  if (id.empty() || !m_inviteID.empty() || message.empty()) return;
  m_inviteID = id;
  FacebookInterface::Instance().RequestInvitation({this, &PanelPopupInviteFriends::OnCallbackInvite}, id, message);
}

// Leaves m_inviteID alone, so this does not wait for a single invite and does not block one.
void PanelPopupInviteFriends::OnClickInvite(const std::vector<std::string>& ids) {
  const std::string message = Localization::Get("Invite_FacebookMsg");
  if (ids.empty() || message.empty()) return;
  FacebookInterface::Instance().RequestInvitation({this, &PanelPopupInviteFriends::OnCallbackMultiInvite}, ids,
                                                  message);
}

void PanelPopupInviteFriends::OnCallbackInvite(bool success, const FacebookInterface::Result& result) {
  const auto invited = std::ranges::find(m_listFriends, m_inviteID, [](const Friend& one) { return one->id; });
  if (success) {
    Debug::Log("OnCallbackInvite : " + result.raw);
    // Success alone does not prove that an invite went out. Without a request value the player
    // gets a message with the friend's name and the button stays usable; with one the friend is
    // marked as no longer sendable.
    const Json& request = result.values["request"];
    if (request.IsNull() || request.AsString().empty()) {
      const std::string name = invited == m_listFriends.end() ? "" : (*invited)->name;
      PanelPopupMessage::ShowOk({}, Format(Localization::Get("MessageBox_InviteQuiesceInfo"), name));
    } else if (invited != m_listFriends.end()) {
      (*invited)->is_sendable = false;
      if (const auto row = m_dicData.find(m_inviteID); row != m_dicData.end() && row->second) {
        row->second->UpdateData();
      }
    }
  } else {
    Debug::LogError("OnCallbackInvite : " + result.raw);
  }
  // Cleared last, since the lookups above need it, and after a failure too, so that the player can
  // try again.
  m_inviteID.clear();
  FacebookInterface::Instance().CancelInvitation({this, &PanelPopupInviteFriends::OnCallbackInvite});
}

void PanelPopupInviteFriends::OnCallbackMultiInvite(bool success, const FacebookInterface::Result& result) {
  if (success) {
    Debug::Log("OnCallbackMultiInvite : " + result.raw);
    // OnOut does not reset this, so OnIn shows the mark again at later openings.
    m_isMultiInvited = true;
    btnMultiInvite->SetActive(false);
    objMultiInvited->SetActive(true);
    PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_InviteSuccessInfo"));
  } else {
    Debug::LogError("OnCallbackInvite : " + result.raw);
  }
  FacebookInterface::Instance().CancelInvitation({this, &PanelPopupInviteFriends::OnCallbackMultiInvite});
}

void PanelPopupInviteFriends::OnClick(SceneObject& button) {
  if (&button == btnClose.Get()) {
    SoundManager::Instance().PlayBtnSE(button);
    return Out();
  }
  // Set at the first click and not reset in OnOut, so a second click sends nothing and OnIn hides
  // the button from then on.
  if (b_multiInvite) return;
  b_multiInvite = true;
  SoundManager::Instance().PlayBtnSE(button);
  std::vector<std::string> ids;
  for (const Friend& one : m_listFriends) {
    // The list is sorted, so of 120 friends the first 50 by name are invited.
    if (static_cast<int>(ids.size()) == kMultiInviteCount) break;
    ids.push_back(one->id);
  }
  OnClickInvite(ids);
}
