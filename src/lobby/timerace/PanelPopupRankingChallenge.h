/*
 * Declares a network popup that keeps three kinds of state: the widgets bound through COMPONENT,
 * the ranking data kept between calls, and the callback handed in from outside. The packet
 * handlers and click handlers are private; from outside the panel is given its callback through
 * SetData and its message bindings through BindMessages.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/messages/RankingRecords.h"
#include "shell/ui/UINetPopupPanel.h"

// Names are enough for these widgets, which are held through Ref; RankProperty is a member by
// value in m_rank and needs its full definition.
class CustomUIWrapContent;
class FixedScrollObject;
class Label;
class UIObjectRankChallenge;
class UIObjectRankReward;

// The season's ranking by best time, with the player's row pinned, what the season pays, and the reset of the run.
class PanelPopupRankingChallenge final : public UINetPopupPanel {
 public:
  using ChallengeResetCallback = Delegate<void()>;

  // Takes over the callback and replaces one from an earlier call; nothing is run or redrawn here.
  void SetData(ChallengeResetCallback callback) { m_callback = std::move(callback); }

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnRankProperties(const Pack_RankProperty& packet);
  void OnRankRecords(const Pack_RankRecord& packet);
  void OnClickBtn(SceneObject& button);
  void CallbackChallengeReset();
  void SetRanking();
  void SetResetOffer();
  void ShowMyLastRecord(const RankUserItem& row);
  void OnUpdateItem(SceneObject& cell, int wrapIndex, int realIndex);
  Sequence Countdown();

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnInfo;
  Ref<SceneObject> btnInfoClose;
  Ref<SceneObject> objInfo;
  Ref<SceneObject> objMyRank;
  Ref<SceneObject> objEmpty;
  Ref<SceneObject> objList;
  Ref<SceneObject> btnReset;
  Ref<SceneObject> objResetDisable;
  Ref<CustomUIWrapContent> wrapContent;
  Ref<Label> labelEndin;
  Ref<UIObjectRankReward> rankReward;
  Ref<SceneObject> objLoading;
  Ref<Label> labelMyLastRecord;
  Ref<UIObjectRankChallenge> myRankingObject;
  Ref<FixedScrollObject> fixedObject;

  RankProperty m_rank;
  // Null until a list is assigned, which is a different state from an empty list; shared ownership
  // keeps the rows alive for as long as the panel holds them.
  std::shared_ptr<std::vector<RankUserItem>> m_listRank;
  std::vector<RankProperty> m_listRankProperty;
  std::int64_t m_date = 0;
  bool enable_reset = false;
  ChallengeResetCallback m_callback;

  COMPONENT(PanelPopupRankingChallenge, UINetPopupPanel, btnClose, btnInfo, btnInfoClose, objInfo, objMyRank, objEmpty,
            objList, btnReset, objResetDisable, wrapContent, labelEndin, rankReward, objLoading, labelMyLastRecord,
            myRankingObject, fixedObject);
};
