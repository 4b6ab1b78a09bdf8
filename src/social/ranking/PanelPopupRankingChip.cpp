/*
 * Runs a popup with four chip rankings: league, friends, national and global. Opening it starts on
 * the league, and a tab press requests that tab's rows. RequestRankRecord either leaves the popup
 * waiting for OnRankRecords or shows the rows RankingManager already holds; both paths lead to
 * SetRanking. That stores the rows in their tab, pins the local player's row and resets the
 * scrolling list, whose cells are then filled through OnUpdateItem. TakeSeason picks the label and
 * end date that the Countdown sequence reads each frame.
 */
#include "social/ranking/PanelPopupRankingChip.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "shell/ui/lists/FixedScrollObject.h"
#include "social/ranking/RankingManager.h"
#include "social/ranking/UIObjectRankChip.h"
#include "social/ranking/UIObjectRankInfoLeague.h"
#include "social/ranking/UIObjectRankReward.h"

using enum Enum_RankingType;

namespace {

constexpr std::string_view kCountdown = "countdown";
constexpr const char* kNoLeagueIcon = "SampleRankIcon2";
// Must keep the order of m_tabs, because OnClickBtn turns a tab's position into its type through
// this array.
constexpr std::array kTypes{WinningChipsMyLeague, WinningChipsFriend, WinningChipsNational, WinningChipsGlobal};

// The season of the type with the highest number above 0; null when there is none.
const RankProperty* LatestOf(const std::vector<RankProperty>& properties, Enum_RankingType type) {
  const RankProperty* latest = nullptr;
  for (const RankProperty& property : properties) {
    if (property.rankType != type || property.periodNumber <= 0) continue;
    // Of the periods 0, 3 and 5, the 0 was skipped above and 5 wins; on a tie the earlier entry
    // stays. The result points into the caller's vector and lasts no longer than its elements.
    if (!latest || property.periodNumber > latest->periodNumber) latest = &property;
  }
  return latest;
}

}  // namespace

// Gives 0 for "no tier": when the player has no row in that season, when the row's SubLeagueID is
// not positive, or when the season's detailIdList does not contain it.
int PanelPopupRankingChip::MyTier(const RankProperty& season) {
  const auto mine = RankingManager::Instance().GetMyItem(WinningChipsMyLeague, season.periodNumber);
  if (!mine || mine->SubLeagueID <= 0) return 0;
  return std::ranges::count(season.detailIdList, mine->SubLeagueID) > 0 ? mine->SubLeagueID : 0;
}

void PanelPopupRankingChip::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::RankPropertiesResult, eMethodSequence::Second, &PanelPopupRankingChip::OnRankProperties);
  bind.On(GS2CProtocol::PeriodRankInfosResult, eMethodSequence::Second, &PanelPopupRankingChip::OnRankRecords);
}

void PanelPopupRankingChip::OnAwake() {
  Super::OnAwake();
  // The fields are filled by position, so each tab must list its widgets in the same order. The
  // last one, the rows, starts null.
  m_tabs = {Tab{btnLeague, btnInfoLeague, objLeague, objLeagueEmpty, objLeagueList, objLeagueMyRank, wrapContentLeage,
                labelLeagueEndin, myRankingLeage, fixedLeage, nullptr},
            Tab{btnFriends, btnInfoFriends, objFriends, objFriendsEmpty, objFriendsList, objFriendsMyRank,
                wrapContentFriends, labelFriendsEndin, myRankingFriends, fixedFriends, nullptr},
            Tab{btnNational, btnInfoNational, objNational, objNationalEmpty, objNationalList, objNationalMyRank,
                wrapContentNational, labelNationalEndin, myRankingNational, fixedNational, nullptr},
            Tab{btnGlobal, btnInfoGlobal, objGloabal, objGlobalEmpty, objGlobalList, objGlobalMyRank, wrapContentGlobal,
                labelGlobalEndin, myRankingGlobal, fixedGlobal, nullptr}};
  for (const Tab& tab : m_tabs) {
    TouchArea::Of(*tab.btn).onClick = {this, &PanelPopupRankingChip::OnClickBtn};
    TouchArea::Of(*tab.btnInfo).onClick = {this, &PanelPopupRankingChip::OnClickBtn};
  }
  for (SceneObject* button : {btnClose, btnInfoLeagueClose, btnInfoCommonClose}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupRankingChip::OnClickBtn};
  }
  objPopupInfoLeague->SetActive(false);
  objPopupInfoCommon->SetActive(false);
}

void PanelPopupRankingChip::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Matches the view that Clear leaves visible; with another value here, a press on that other tab
  // would be taken for the current one and ignored.
  m_rankType = WinningChipsMyLeague;
  // A player without a country has no flag to ask for.
  const std::string& country = UserManager::LocalPlayer()->Country;
  if (loaderFlag && !country.empty()) {
    loaderFlag->SetUIImage(ObjType::NationalFlag, ResourceManager::GetFlagResName(country));
  } else if (loaderFlag) {
    loaderFlag->Clear();
  }
  m_loading = true;
  RankingManager::Instance().SetRankProperty(false);
  // OnRankProperties requests the league rows again, so the league tab can be filled twice during
  // one opening.
  RequestRankRecord(WinningChipsMyLeague);
  StartSequence(kCountdown, Countdown());
}

void PanelPopupRankingChip::OnOut() {
  Super::OnOut();
  if (loaderFlag) loaderFlag->Clear();
  // The countdown loop has no exit of its own, so it must be stopped here.
  StopSequence(kCountdown);
  Clear();
}

void PanelPopupRankingChip::OnEventEscape() {
  // Each press closes one layer: an open info popup goes first, and the panel itself closes when
  // neither is open. Going through OnClickBtn gives the same sound as a tap on the close button.
  if (objPopupInfoLeague->IsActiveSelf()) return objPopupInfoLeague->SetActive(false);
  if (objPopupInfoCommon->IsActiveSelf()) return objPopupInfoCommon->SetActive(false);
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupRankingChip::Clear() {
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    Tab& tab = m_tabs[i];
    tab.view->SetActive(i == 0);
    tab.myRank->SetActive(false);
    tab.labelEndin->SetText("");
    tab.myRanking->Clear();
    tab.fixed->Clear();
    // Rows and filler go together, so no cell can be filled from the rows of an earlier visit.
    tab.rows.reset();
    tab.wrapContent->onInitializeItem = {};
  }
  tabLeague->SetOn(true);
  m_listRank.reset();
  m_listRankProperty.clear();
}

void PanelPopupRankingChip::RequestRankRecord(Enum_RankingType rankType) {
  objLoading->SetActive(true);
  // While this is set OnClickBtn ignores the tabs, so a second tab cannot be chosen in the middle
  // of a wait.
  m_loading = true;
  // On true the wait goes on until OnRankRecords ends it. On false it ends right here, and the tab
  // is filled from what the manager holds.
  if (RankingManager::Instance().RequestRankRecord(rankType)) return;
  objLoading->SetActive(false);
  m_loading = false;
  SetRanking(rankType);
}

void PanelPopupRankingChip::SetRanking(Enum_RankingType type) {
  if (type == WinningChipsMyLeague) return SetRankingLeague();
  if (type == WinningChipsFriend || type == WinningChipsNational || type == WinningChipsGlobal) FillTab(type);
}

void PanelPopupRankingChip::PinMyRow(Tab& tab) {
  const std::int64_t me = UserManager::LocalPlayer()->SessionID;
  // Without rows this is an empty iterator that must not be compared with end(), which is why
  // tab.rows is tested first below.
  const auto own = tab.rows ? std::ranges::find(*tab.rows, me, &RankUserItem::SessionID) : Ranking::iterator();
  if (tab.rows && own != tab.rows->end()) {
    const int index = static_cast<int>(own - tab.rows->begin());
    tab.myRanking->Activate(*own, index, true);
    tab.fixed->Activate(index);
  } else {
    tab.myRanking->Clear();
    tab.fixed->Clear();
  }
}

bool PanelPopupRankingChip::TakeSeason(Enum_RankingType type, Tab& tab) {
  const RankProperty* season = LatestOf(m_listRankProperty, type);
  if (!season) return false;
  // Taken as a copy, because m_listRankProperty is replaced at the next fill and a pointer into it
  // would dangle.
  m_rank = *season;
  m_labelEndin = tab.labelEndin;
  m_date = season->endDateTicks;
  return true;
}

void PanelPopupRankingChip::SetRankingLeague() {
  Tab& tab = TabOf(WinningChipsMyLeague);
  RankingManager& rankings = RankingManager::Instance();
  m_listRank = tab.rows = rankings.GetRankData(WinningChipsMyLeague);
  // TakeSeason searches this list, so it has to be refreshed first.
  m_listRankProperty = rankings.GetRankProperty();
  PinMyRow(tab);
  const bool hasSeason = TakeSeason(WinningChipsMyLeague, tab);
  // Without a season m_rank may still describe an earlier one, so it is not asked for a tier.
  const int tier = hasSeason ? MyTier(m_rank) : 0;

  // Rows alone are not enough: without a tier the league counts as undecided and the list stays
  // hidden.
  if (!tab.rows || tab.rows->empty() || tier == 0) {
    tab.empty->SetActive(true);
    tab.list->SetActive(false);
    labelLeagueName->SetTerm("RankingChip_Popup_LeagueNotDecided");
    sprLeagueIcon->SetSpriteName(kNoLeagueIcon);
    tab.wrapContent->onInitializeItem = {};
    return;
  }
  tab.empty->SetActive(false);
  tab.list->SetActive(true);
  rewardLeague->SetData(tier);
  const auto row = TableManager::GetData<TableHeader_DetailInfoAndReward>(tier);
  // A tier missing from the table leaves name and icon blank, but the list is shown all the same.
  labelLeagueName->SetText(row ? Localization::Get(row->Description) : "");
  sprLeagueIcon->SetSpriteName(row ? row->RankingIconImgID : "");
  tab.wrapContent->onInitializeItem = {this, &PanelPopupRankingChip::OnUpdateLeague};
  tab.wrapContent->ResetContents(static_cast<int>(tab.rows->size()));
}

void PanelPopupRankingChip::FillTab(Enum_RankingType type) {
  Tab& tab = TabOf(type);
  RankingManager& rankings = RankingManager::Instance();
  m_listRank = tab.rows = rankings.GetRankData(type);
  m_listRankProperty = rankings.GetRankProperty();
  PinMyRow(tab);
  const bool hasRows = tab.rows && !tab.rows->empty();
  tab.empty->SetActive(!hasRows);
  tab.list->SetActive(hasRows);
  if (hasRows) {
    static constexpr std::array fillers{&PanelPopupRankingChip::OnUpdateLeague, &PanelPopupRankingChip::OnUpdateFriends,
                                        &PanelPopupRankingChip::OnUpdateNational,
                                        &PanelPopupRankingChip::OnUpdateGlobal};
    // The type's numeric value is the index, so the enum must number these four types 0 to 3 in
    // this order.
    tab.wrapContent->onInitializeItem = {this, fillers[static_cast<size_t>(type)]};
    tab.wrapContent->ResetContents(static_cast<int>(tab.rows->size()));
  } else {
    tab.wrapContent->onInitializeItem = {};
  }
  TakeSeason(type, tab);
}

// Each tab reads its own rows: an answer for another tab leaves this one as it was.
void PanelPopupRankingChip::OnUpdateItem(Enum_RankingType type, SceneObject& cell, int realIndex) {
  const std::shared_ptr<Ranking>& rows = TabOf(type).rows;
  auto* row = cell.GetComponent<UIObjectRankChip>();
  if (!rows || rows->empty() || !row) return;
  const int count = static_cast<int>(rows->size());
  // Wraps any index into 0 to count - 1, negative ones too. With 10 rows, -3 % 10 is -3, adding 10
  // gives 7, and 7 % 10 stays 7; an index of 12 gives 2.
  const int index = ((realIndex % count) + count) % count;
  const RankUserItem& user = (*rows)[index];
  // A cell may still show another player from its last use, so it is emptied before the new row
  // goes in.
  row->Clear();
  row->Activate(user, index, UserManager::Instance().IsLocalPlayer(user.SessionID));
}

void PanelPopupRankingChip::OnUpdateLeague(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  OnUpdateItem(WinningChipsMyLeague, cell, realIndex);
}
void PanelPopupRankingChip::OnUpdateFriends(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  OnUpdateItem(WinningChipsFriend, cell, realIndex);
}
void PanelPopupRankingChip::OnUpdateNational(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  OnUpdateItem(WinningChipsNational, cell, realIndex);
}
void PanelPopupRankingChip::OnUpdateGlobal(SceneObject& cell, int /*wrapIndex*/, int realIndex) {
  OnUpdateItem(WinningChipsGlobal, cell, realIndex);
}

void PanelPopupRankingChip::OnRankProperties(const Pack_RankProperty& packet) {
  // RankProperty_Same counts as success here, so the league rows are requested after it as well.
  if (packet.errCode == ErrCode::ErrorNone || packet.errCode == ErrCode::RankProperty_Same) {
    return RequestRankRecord(WinningChipsMyLeague);
  }
  Debug::LogError(Format("OnRankProperties : {0}", EnumName(packet.errCode)));
}

void PanelPopupRankingChip::OnRankRecords(const Pack_RankRecord& packet) {
  // The wait ends whatever the code is; otherwise a failed answer would keep the tabs locked.
  objLoading->SetActive(false);
  m_loading = false;
  if (packet.code == ErrCode::ErrorNone || packet.code == ErrCode::RankRecord_Request_Wait_More) {
    // The packet's type picks the tab to fill, not the tab on screen, so a late answer lands in
    // its own list.
    SetRanking(packet.rankType);
  }
}

void PanelPopupRankingChip::OnClickBtn(SceneObject& button) {
  SoundManager& sound = SoundManager::Instance();
  if (&button == btnClose) {
    sound.PlaySE(AttachedSoundData::UI_BACKWARD);
    return Out();
  }
  if (&button == btnInfoLeague) {
    sound.PlaySE(AttachedSoundData::UI_POPUP);
    infoLeague->SetData(m_rank.detailIdList);
    return objPopupInfoLeague->SetActive(true);
  }
  if (&button == btnInfoFriends || &button == btnInfoNational || &button == btnInfoGlobal) {
    sound.PlaySE(AttachedSoundData::UI_POPUP);
    return objPopupInfoCommon->SetActive(true);
  }
  // Shared by the info close buttons and the tabs, and played even when the press is then ignored.
  sound.PlaySE(AttachedSoundData::UI_BUTTON);
  if (&button == btnInfoLeagueClose) return objPopupInfoLeague->SetActive(false);
  if (&button == btnInfoCommonClose) return objPopupInfoCommon->SetActive(false);
  const auto tab = std::ranges::find(m_tabs, &button, [](const Tab& each) { return each.btn.Get(); });
  if (tab == m_tabs.end() || m_loading) return;
  // The second tab, btnFriends, is at index 1 and gives kTypes[1], WinningChipsFriend.
  const Enum_RankingType type = kTypes[static_cast<size_t>(tab - m_tabs.begin())];
  if (type == m_rankType) return;
  for (const Tab& each : m_tabs) each.view->SetActive(&each == &*tab);
  m_rankType = type;
  RequestRankRecord(type);
}

Sequence PanelPopupRankingChip::Countdown() {
  while (true) {
    // Until TakeSeason has found a season there is no label or date, and nothing is written.
    if (m_labelEndin && m_date != 0) {
      // The remainder is worked out afresh from the server time, so slow or skipped frames add no
      // drift.
      m_labelEndin->SetText(
          GlobalData::GetEndinTime(TimeSpan(m_date - GlobalData::Instance().GetServerTime().Ticks())));
    }
    // Stands outside the test so that the loop gives up control each frame even without a season;
    // inside it, the loop would spin forever.
    co_await NextFrame();
  }
}
