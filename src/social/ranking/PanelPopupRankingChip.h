/*
 * Declares the ranking popup: its scene widgets, one record per tab, and the state its message
 * handlers and button clicks share. The widget fields come in groups of four, one per tab, and Tab
 * holds the same kinds of reference under neutral names, so that a method can work on any tab. A
 * ranking type selects the record through TabOf. The season data is kept in copies, while the rows
 * are held through shared pointers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/messages/RankingRecords.h"
#include "shell/ui/UINetPopupPanel.h"

class AssetImageLoader;
class CustomUIWrapContent;
class FixedScrollObject;
class Label;
class Sprite;
class Toggle;
class UIObjectRankChip;
class UIObjectRankInfoLeague;
class UIObjectRankReward;

// The season's chips won, in four tabs: the player's league, friends, country and the world.
class PanelPopupRankingChip final : public UINetPopupPanel {
 public:
  using Ranking = std::vector<RankUserItem>;

  // The player's tier in the league season: 0 without an own row or a matching tier.
  static int MyTier(const RankProperty& season);

  void RequestRankRecord(Enum_RankingType rankType);
  void SetRanking(Enum_RankingType type);

  Enum_RankingType ShownType() const { return m_rankType; }
  bool IsLoading() const { return m_loading; }

  void BindMessages(MessageBindings& bind) const override;

 private:
  // What each tab has of its own.
  struct Tab {
    Ref<SceneObject> btn;
    Ref<SceneObject> btnInfo;
    Ref<SceneObject> view;
    Ref<SceneObject> empty;
    Ref<SceneObject> list;
    Ref<SceneObject> myRank;
    Ref<CustomUIWrapContent> wrapContent;
    Ref<Label> labelEndin;
    Ref<UIObjectRankChip> myRanking;
    Ref<FixedScrollObject> fixed;
    // This is the pointer type that RankingManager::GetRankData returns. A list taken from there
    // is the manager's own, so a later sort or SetRankingClear shows through this pointer, while
    // SetRankData installs a new list and leaves this one as it was.
    std::shared_ptr<Ranking> rows;
  };

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnRankProperties(const Pack_RankProperty& packet);
  void OnRankRecords(const Pack_RankRecord& packet);
  void OnClickBtn(SceneObject& button);
  void Clear();

  // The enum value is the index and nothing checks it, so only the four types with values 0 to 3
  // may be passed. Max and the types beyond the four tabs have no record here.
  Tab& TabOf(Enum_RankingType type) { return m_tabs[static_cast<size_t>(type)]; }
  void FillTab(Enum_RankingType type);
  void SetRankingLeague();
  void PinMyRow(Tab& tab);
  bool TakeSeason(Enum_RankingType type, Tab& tab);
  void OnUpdateItem(Enum_RankingType type, SceneObject& cell, int realIndex);
  void OnUpdateLeague(SceneObject& cell, int wrapIndex, int realIndex);
  void OnUpdateFriends(SceneObject& cell, int wrapIndex, int realIndex);
  void OnUpdateNational(SceneObject& cell, int wrapIndex, int realIndex);
  void OnUpdateGlobal(SceneObject& cell, int wrapIndex, int realIndex);
  Sequence Countdown();

  Ref<SceneObject> btnLeague, btnFriends, btnNational, btnGlobal;
  Ref<SceneObject> btnInfoLeague, btnInfoFriends, btnInfoNational, btnInfoGlobal;
  // Spellings such as objGloabal and wrapContentLeage recur in the COMPONENT list, so a rename has
  // to change both places.
  Ref<SceneObject> objLeague, objFriends, objNational, objGloabal;
  Ref<SceneObject> objLeagueEmpty, objFriendsEmpty, objNationalEmpty, objGlobalEmpty;
  Ref<SceneObject> objLeagueList, objFriendsList, objNationalList, objGlobalList;
  Ref<SceneObject> objLeagueMyRank, objFriendsMyRank, objNationalMyRank, objGlobalMyRank;
  Ref<CustomUIWrapContent> wrapContentLeage, wrapContentFriends, wrapContentNational, wrapContentGlobal;
  Ref<Label> labelLeagueEndin, labelFriendsEndin, labelNationalEndin, labelGlobalEndin;
  Ref<UIObjectRankChip> myRankingLeage, myRankingFriends, myRankingNational, myRankingGlobal;
  Ref<FixedScrollObject> fixedLeage, fixedFriends, fixedNational, fixedGlobal;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> objPopupInfoLeague;
  Ref<SceneObject> btnInfoLeagueClose;
  Ref<UIObjectRankInfoLeague> infoLeague;
  Ref<SceneObject> objPopupInfoCommon;
  Ref<SceneObject> btnInfoCommonClose;
  Ref<Label> labelLeagueName;
  Ref<Sprite> sprLeagueIcon;
  Ref<UIObjectRankReward> rewardLeague;
  Ref<SceneObject> objLoading;
  Ref<Toggle> tabLeague;
  // Optional, so test it before use, as the row widgets do with theirs.
  OptionalRef<AssetImageLoader> loaderFlag;

  // In each record rows starts as null, which is not the same as an empty list.
  std::array<Tab, 4> m_tabs;
  // Max is no ranking of its own; ShownType() returns it until a tab has been chosen.
  Enum_RankingType m_rankType = Enum_RankingType::Max;
  bool m_loading = false;
  // A copy, because the pointer that RankingManager::GetRankProperty returns lasts only until the
  // next answer replaces the seasons.
  RankProperty m_rank;
  std::shared_ptr<Ranking> m_listRank;  // of the tab filled last
  std::vector<RankProperty> m_listRankProperty;
  // Unlike the four labels above, this one is not in the COMPONENT list, so code has to assign it.
  Ref<Label> m_labelEndin;
  std::int64_t m_date = 0;

  COMPONENT(PanelPopupRankingChip, UINetPopupPanel, btnLeague, btnFriends, btnNational, btnGlobal, btnInfoLeague,
            btnInfoFriends, btnInfoNational, btnInfoGlobal, objLeague, objFriends, objNational, objGloabal,
            objLeagueEmpty, objFriendsEmpty, objNationalEmpty, objGlobalEmpty, objLeagueList, objFriendsList,
            objNationalList, objGlobalList, objLeagueMyRank, objFriendsMyRank, objNationalMyRank, objGlobalMyRank,
            wrapContentLeage, wrapContentFriends, wrapContentNational, wrapContentGlobal, labelLeagueEndin,
            labelFriendsEndin, labelNationalEndin, labelGlobalEndin, myRankingLeage, myRankingFriends,
            myRankingNational, myRankingGlobal, fixedLeage, fixedFriends, fixedNational, fixedGlobal, btnClose,
            objPopupInfoLeague, btnInfoLeagueClose, infoLeague, objPopupInfoCommon, btnInfoCommonClose, labelLeagueName,
            sprLeagueIcon, rewardLeague, objLoading, tabLeague, loaderFlag);
};
