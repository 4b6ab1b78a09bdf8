/*
 * Keeps the state behind the stage carousel: the sorted rows, the slots that display them and at
 * most one running download. Rows and slots are separate lists with no shared index, since a slot
 * shows whichever row the scroll position gives it. Stage ids connect the two, and 0 means no
 * stage in both id fields. The public message handlers receive reports from the cards and from
 * reward videos, while the private ones serve network messages, buttons and the loader.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/rewards/PeriodRewardManager.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/ui/UIPopupPanelAttach.h"

class CenterOnChild;
class CustomUIWrapContent;
class Label;
class UIObjectAssetLoadingStatus;
class UIObjectConstraintCtrler;
class UIObjectProfile;
class UIObjectPvPStageItem;
class UIScrollViewSmooth;
struct Pack_PrivacyPolicyUpdateResult;
struct Pack_RankProperty;
struct TableHeader_BingoStageData;
struct TableHeader_PvPStageInfo_New3;
struct TableHeader_RandomStageData;

// The stages of one versus rule as a carousel of cards. The middle card is the choice; a tap on it pays the fees (or
// takes a free entry won by video), fetches the field when it is missing and goes to matchmaking.
class PanelPvPSelect final : public UIPopupPanelAttach {
 public:
  // One entry of the carousel. One of the three row pointers is set and names the table the stage
  // comes from.
  struct StageData {
    int ID = 0;
    int showOrder = 0;  // ID x 10 for a fixed stage; DisplayOrder x 10 + 1 after it for an event stage
    // Compared with the player's chips by StartIndex only; PlayGame works out entry and rent again
    // from the table.
    int totalFee = 0;
    RowPtr<TableHeader_PvPStageInfo_New3> tablePvPStageInfo;
    RowPtr<TableHeader_RandomStageData> tableRandomStageData;
    RowPtr<TableHeader_BingoStageData> tableBingoStageData;

    static StageData GetEmpty(const RowPtr<TableHeader_PvPStageInfo_New3>& row);
    static StageData GetEmpty(const RowPtr<TableHeader_RandomStageData>& row);
    static StageData GetEmpty(const RowPtr<TableHeader_BingoStageData>& row);
  };

  void LoadData();
  void ExecutePlayGame(SceneObject& slot, int stage_id);
  void PlayGame(int stage_id);
  void OpenShopChip();
  bool ClickBottomMenu(UIObjectMenu::ActType type);
  void SetItemCenter(int index);
  const std::vector<StageData>& Rows() const { return m_listData; }
  void BindMessages(MessageBindings& bind) const override;

  // Messages: from the cards, and the outcome of a free entry's video.
  void OnCheckBtnState(UIObjectPvPStageItem* card);
  void OnVideoComplete(PeriodRewardManager::VideoOutcome outcome);
  void OnVideoFailed(PeriodRewardManager::VideoOutcome outcome);

 private:
  // In seconds.
  static constexpr float kCountdownInterval = 0.5f;

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnLocalPlayerData();
  void OnRankProperties(const Pack_RankProperty& packet);
  void OnGiftsChanged();
  void OnFirstPurchaseChanged();
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);

  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnClickItem(SceneObject& slot);
  void OnClickBtn(SceneObject& button);
  void OnProgress(float rate);
  void OnLoadingEnd();

  int StartIndex() const;
  int CentredIndex() const;
  SceneObject* SlotShowing(int stage_id) const;
  UIObjectPvPStageItem* CardOf(const SceneObject& slot) const;
  void UpdateChallengeRecord();
  void SetMDate();
  void CheckUpMenuState();
  void SetFreeChipBtn();
  void ShowLevelup();
  Sequence Countdown();

  // The references from here to scriptConstraintLevel are named in COMPONENT below; a new one has
  // to be added there too. m_profile and m_menu are not in that list because OnAwake fetches them
  // by name.
  Ref<CustomUIWrapContent> wrapContent;
  Ref<CenterOnChild> scriptCenter;
  Ref<SceneObject> btnLeft;
  Ref<SceneObject> btnRight;
  Ref<SceneObject> objRootInNormal;
  Ref<SceneObject> objRootInPurchaseReward;
  Ref<SceneObject> btnRanking;
  Ref<SceneObject> btnRankingInPurchaseReward;
  Ref<Label> labelRankingResetTime;
  Ref<Label> labelRankingResetTimeInPurchase;
  Ref<SceneObject> btnFreeChip;
  Ref<SceneObject> btnFreeChipInPurchaseReward;
  Ref<SceneObject> objFreeChip;
  Ref<SceneObject> btnPurchaseReward;
  Ref<SceneObject> objPurchaseRewardEffect;
  Ref<SceneObject> objPurchaseRewardNormal;
  Ref<SceneObject> objPurchaseRewardActive;
  Ref<UIObjectConstraintCtrler> scriptConstraintLevel;

  // Sorted by showOrder; emptied in OnOut and rebuilt by LoadData.
  std::vector<StageData> m_listData;
  std::vector<Ref<SceneObject>> m_listItems;
  // The stage in the middle, or 0 before the first card has reported itself.
  int m_prevSelectedID = 0;
  IngameAssetsLoader m_loader;
  // The stage whose field is being fetched, or 0 when none is; while it is set no other stage can
  // start.
  int m_nAssetDownloadingStage = 0;
  // Gauge on the downloading stage's card, null whenever that stage has no card on show.
  Ref<UIObjectAssetLoadingStatus> m_scriptStatus;
  // End of the league season in server ticks, 0 while unknown.
  std::int64_t m_date = 0;
  // Chooses between the paired labels and roots; refreshed by CheckUpMenuState.
  bool m_is_infirstpurchase = false;
  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;

  COMPONENT(PanelPvPSelect, UIPopupPanelAttach, wrapContent, scriptCenter, btnLeft, btnRight, objRootInNormal,
            objRootInPurchaseReward, btnRanking, btnRankingInPurchaseReward, labelRankingResetTime,
            labelRankingResetTimeInPurchase, btnFreeChip, btnFreeChipInPurchaseReward, objFreeChip, btnPurchaseReward,
            objPurchaseRewardEffect, objPurchaseRewardNormal, objPurchaseRewardActive, scriptConstraintLevel);
  MESSAGES(OnCheckBtnState, OnVideoComplete, OnVideoFailed);
};
