/*
 * Draws one row of the friend list. A friend who plays gets a level, chips or a win record, an
 * online state and a challenge button; any other friend gets just the invite button. SetData
 * stores the friend and UpdateData redraws the row from it. A challenge goes to FriendVsManager
 * and comes back through UpdateDataForChallengeResetTime, an invitation goes to FacebookInterface
 * and comes back through OnCallbackInvite, and both then start a waiting time with SetRequestTime.
 */
#include "social/friends/UIObjectVsFriendData.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

std::int64_t ServerTicks() { return GlobalData::Instance().GetServerTime().Ticks(); }

}  // namespace

void UIObjectVsFriendData::OnCreate() {
  TouchArea::Of(*BtnChallengeOn).onClick = {this, &UIObjectVsFriendData::OnClick};
  TouchArea::Of(*BtnInvite).onClick = {this, &UIObjectVsFriendData::OnClick};
}

void UIObjectVsFriendData::SetData(const FriendVsManager::FriendRow& row) {
  Debug::Log("in SetData UpdateData");
  m_friendData = row;
  UpdateData();
}

UIObjectVsFriendData::eScore UIObjectVsFriendData::ScoreType() const {
  if (!m_friendData) return eScore::eNone;
  const int wins = m_friendData->iWinCnt;
  const int losses = m_friendData->iLoseCnt;
  // Tested before the tie, because 0 to 0 would also count as equal: 0 to 0 is eNone, 3 to 3 is
  // eTied.
  if (wins == 0 && losses == 0) return eScore::eNone;
  if (wins == losses) return eScore::eTied;
  return wins > losses ? eScore::eWin : eScore::eLose;
}

std::string UIObjectVsFriendData::LastSeen(std::int64_t lastLoginTicks) {
  if (lastLoginTicks <= 0) return "";
  const double hours = TimeSpan(ServerTicks() - lastLoginTicks).TotalHours();
  using Localization::Get;
  // Each limit belongs to the nearer text, so exactly 12 hours still lands here. The cast drops
  // the fraction: 5.7 hours shows 5.
  if (hours <= 12) return Format(Get("PopUp_FriendLastSeen01"), static_cast<int>(hours));
  if (hours <= 24) return Get("PopUp_FriendLastSeen02");
  if (hours <= 48) return Get("PopUp_FriendLastSeen03");
  // Whole days, rounded down: 100 hours gives 4, and the range runs from 2 just past 48 hours to 7
  // at 168.
  if (hours <= 168) return Format(Get("PopUp_FriendLastSeen04"), static_cast<int>(hours / 24));
  if (hours <= 336) return Get("PopUp_FriendLastSeen05");
  return Get("PopUp_FriendLastSeen06");
}

void UIObjectVsFriendData::UpdateData() {
  if (!m_friendData) return;
  const FriendVsManager::VsFriendData& row = *m_friendData;
  texPhoto->Node().SetActive(row.tex != nullptr);
  if (row.tex) texPhoto->SetTexture(row.tex);
  labelName->SetText(row.strNickName);

  // Rows are reused, so whatever an earlier friend may have left visible is switched off before
  // the early return.
  if (!row.IsRavelinFriend) {
    for (SceneObject* part : {goLevel.Get(), goCoin.Get(), goScore.Get(), objOnline.Get(), objOfflineIcon.Get(),
                              BtnNotAble.Get(), BtnChallengeOn.Get(), BtnChallengeOff.Get()}) {
      part->SetActive(false);
    }
    BtnInvite->SetActive(row.IsRequestReady());
    BtnInviteOff->SetActive(!row.IsRequestReady());
    return;
  }

  BtnInviteOff->SetActive(false);
  labelLevel->SetText(ToText(row.Level));
  // The sign of WinningChips picks the layout: below zero the row shows wins and losses, from zero
  // up it shows the chips, so 0 is a real amount and appears as "0".
  goCoin->SetActive(row.WinningChips >= 0);
  goScore->SetActive(row.WinningChips < 0);
  if (row.WinningChips < 0) {
    const bool none = row.iWinCnt == 0 && row.iLoseCnt == 0;
    labelMyScore->SetText(none ? "" : ToText(row.iWinCnt));
    labelFriendScore->SetText(none ? "" : ToText(row.iLoseCnt));
    static constexpr std::array kTerms{"PopUp_FriendListNoMatches", "PopUp_FriendListTied", "PopUp_FriendListBeating",
                                       "PopUp_FriendListWinning"};
    // The eScore value is the index into kTerms, so the enum and this array must keep the same
    // order; at() throws if the value is out of range.
    labelWinning->SetText(Localization::Get(kTerms.at(static_cast<int>(ScoreType()))));
  } else {
    labelCoin->SetText(row.WinningChips > 0 ? Format("{0:#,0}", row.WinningChips) : "0");
  }
  goLevel->SetActive(true);
  // The row starts as offline, and the online branch below turns that round.
  objOfflineIcon->SetActive(true);
  BtnNotAble->SetActive(false);
  objOnline->SetActive(false);

  // Set when an online friend's revision differs, which settles the buttons whatever the build
  // version says. For an offline friend the build version alone decides whether a challenge is
  // possible, and IsRequestReady then picks the active or the inactive button.
  bool notAble = false;
  if (row.IsOnline) {
    objOnline->SetActive(true);
    objOfflineIcon->SetActive(false);
    if (!row.IsEqualRevision) {
      notAble = true;
      BtnNotAble->SetActive(true);
      BtnChallengeOn->SetActive(false);
      BtnChallengeOff->SetActive(false);
    }
  } else {
    labelOffline->SetText(row.WinningChips < 0 ? LastSeen(row.LastLoginTicks) : Localization::Get("Offline_Top_Text"));
  }
  if (!notAble) {
    if (!row.IsEqualBuildVersion) {
      BtnNotAble->SetActive(true);
      BtnChallengeOn->SetActive(false);
      BtnChallengeOff->SetActive(false);
    } else {
      BtnChallengeOn->SetActive(row.IsRequestReady());
      BtnChallengeOff->SetActive(!row.IsRequestReady());
    }
  }
  BtnInvite->SetActive(false);
}

void UIObjectVsFriendData::Clear() {
  texPhoto->SetTexture(nullptr);
  m_friendData.reset();
}

// Stores when the wait ends, as server time plus the configured duration, both in ticks. It does
// not redraw, so its callers update the buttons themselves.
void UIObjectVsFriendData::SetRequestTime() {
  if (!m_friendData) return;
  m_friendData->RequstResetTick =
      ServerTicks() +
      StaticUtil::StringToTimeSpan(TableManager::GetConfigValue<std::string>("FriendFloatingPopUp_Duration")).Ticks();
}

void UIObjectVsFriendData::ResetRequestTime() {
  if (!m_friendData) return;
  m_friendData->RequstResetTick = 0;
  UpdateData();
}

void UIObjectVsFriendData::UpdateDataForChallengeResetTime(const std::string& fb_id) {
  // The answer arrives after the stage popup, when this row may already show another friend, so
  // the id is compared first.
  if (!m_friendData || m_friendData->strFBUserID != fb_id) return;
  SetRequestTime();
  BtnChallengeOff->SetActive(true);
  BtnChallengeOn->SetActive(false);
  BtnNotAble->SetActive(false);
  BtnInviteOff->SetActive(false);
  // The manager gets the time under the friend's id as well, since this row can be given to
  // someone else.
  FriendVsManager::Instance().UpdateFriendRequestTime(fb_id, m_friendData->RequstResetTick);
}

void UIObjectVsFriendData::OnClick(SceneObject& button) {
  if (!m_friendData) return;
  if (&button == BtnChallengeOn.Get()) {
    if (!m_friendData->IsRavelinFriend) return;
    return FriendVsManager::Instance().ShowStageSelectPopup(
        m_friendData->strFBUserID, m_friendData->strNickName,
        {this, &UIObjectVsFriendData::UpdateDataForChallengeResetTime});
  }
  // OnCreate wires two buttons, so any press that gets this far is the invite button.
  const std::string message = Localization::Get("Invite_FacebookMsg");
  if (message.empty()) return;
  FacebookInterface::Instance().RequestInvitation({this, &UIObjectVsFriendData::OnCallbackInvite},
                                                  m_friendData->strFBUserID, message);
}

void UIObjectVsFriendData::OnCallbackInvite(bool success, const FacebookInterface::Result& result) {
  // Done ahead of the success check, so that a failed invitation is cancelled too.
  FacebookInterface::Instance().CancelInvitation({this, &UIObjectVsFriendData::OnCallbackInvite});
  if (!success) return Debug::LogError("OnCallbackInvite : " + result.raw);
  Debug::Log("OnCallbackInvite : " + result.raw);
  const Json& request = result.values["request"];
  const std::string name = m_friendData ? m_friendData->strNickName : "";
  // Success without a request id ends in a message: the server is not told and no waiting time
  // starts.
  if (request.IsNull() || request.AsString().empty()) {
    return PanelPopupMessage::ShowOk({}, Format(Localization::Get("MessageBox_InviteQuiesceInfo"), name));
  }
  const Json& to = result.values["to"];
  // Takes the last id of the list, so "a", "b" gives "b"; a missing or empty list gives an empty
  // id.
  const std::string last = to.IsArray() && !to.Items().empty() ? to.Items().back().AsString() : "";
  AccountNetworkFrame::Instance().RequestInviteSocialFriendReq({{last, name}});
  // If the row was cleared in the meantime, this call and the next do nothing.
  SetRequestTime();
  UpdateData();
}
