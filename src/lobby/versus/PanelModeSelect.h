/*
 * Declares the lobby panel, whose widgets are listed for the layout at the end and whose own state
 * is set while it runs. Several widgets come in pairs, one for the normal layout and one for the
 * first-purchase layout; CheckUpMenuState chooses, and other methods follow its flag. The state of
 * the deal, the season and the tags is written by setters and read by the two timers, so it has to
 * be in place before they start.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Label;
class UIObjectConstraintCtrler;
class UIObjectHotdealShopItem;
class UIObjectProfile;
struct Pack_Bool;
struct Pack_Gift;
struct Pack_RankProperty;
struct Pack_RecvFirstPurchaseRewardResult;
struct Pack_ResultUpdateHotdealCondition;
struct Pack_UserSocialGiftInfo;

// The lobby: a button for each way to play, and around them the league's season, free chips, the free spin, the
// friends online and the tags that say what is new. Every mode starts here.
class PanelModeSelect final : public UIPopupPanelAttach {
 public:
  // Links a button to the rule it starts. OnClickMode takes the first entry with the tapped
  // button, so a second entry for the same button would have no effect.
  struct ModeData {
    CommonDefines::PlayRules type = CommonDefines::PlayRules::None;
    Ref<SceneObject> objBtn;
    FIELDS(type, objBtn);
  };

  // Enters the mode, or logs "Mode select error" for a rule that has no way in.
  static void SetModeSelect(CommonDefines::PlayRules type);

  void UpdateOnlineCount();
  bool IsOfflineMode(int value) const;
  void BindMessages(MessageBindings& bind) const override;

  // Ways that the layout may offer; no code of the game calls them.
  void LogOut();
  void UpdateRatePopup();
  bool CheckEachGamePlayedMoreThan2Times() const;
  void SetHotdealMainEnterance();
  void ShowNoRushPlay();

 private:
  // Bits of a tag state, so 3 carries both; hot is tested first and then wins.
  static constexpr int kTagHot = 1;
  static constexpr int kTagNew = 2;
  static constexpr float kOnlineCountDelay = 1;

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnLocalPlayerData();
  void OnRankProperties(const Pack_RankProperty& packet);
  void OnRewardGiftInfos(const Pack_Gift& packet);
  void OnUserSocialGiftInfo(const Pack_UserSocialGiftInfo& packet);
  void OnNotifyFirstPurchaseReward(const Pack_Bool& packet);
  void OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& packet);
  void OnResultHotdealConditionUpdate(const Pack_ResultUpdateHotdealCondition& packet);

  void OnClickMode(SceneObject& button);
  void OnClickBtn(SceneObject& button);

  void CheckTag();
  void CheckEventStageState();
  void SetHotdealTimer();
  void SetButtonEnabled(bool enabled);
  void CheckUpMenuState();
  void UpdateChallengeRecord();
  void SetMDate();
  void SetFreeChipBtn();
  void NewOptionCheck();
  void ShowFreeRoulette();
  void CheckFacebookLogin(bool isLogin);
  void UpdateNewsfeedInfo();
  void ShowFreeSpinCountdown();
  void ShowHotdealCountdown();
  // The slot may lie beyond the hot and new lists; beyond the event list nothing is done.
  void ShowEventTag(size_t slot, bool isEventOpen, int tagState);
  Label& SeasonLabel() const;
  Sequence FrameTimer();
  Sequence SecondTimer();

  std::vector<ModeData> modeData;
  // Exactly one of the two roots shows once CheckUpMenuState has run.
  Ref<SceneObject> objRootInNormal;
  Ref<SceneObject> objRootInPurchaseReward;
  Ref<SceneObject> btnRanking;
  Ref<SceneObject> btnRankingInPurchaseReward;
  Ref<Label> labelRankingResetTime;
  Ref<Label> labelRankingResetTimePurchaseReward;
  Ref<SceneObject> btnFreeChip;
  Ref<SceneObject> btnFreeChipInPurchaseReward;
  Ref<SceneObject> objFreeChip;
  Ref<SceneObject> objFreeChipInPurchaseReward;
  Ref<SceneObject> btnPurchaseReward;
  Ref<SceneObject> objPurchaseRewardEffect;
  Ref<SceneObject> objPurchaseRewardNormal;
  Ref<SceneObject> objPurchaseRewardActive;
  Ref<SceneObject> btnMiniGame;
  Ref<SceneObject> objMiniGameReady;
  Ref<Label> labelMiniGameReadyTime;
  // May be absent from the layout, so it is tested before it is used.
  OptionalRef<SceneObject> btnNews;
  Ref<SceneObject> objNewsCount;
  Ref<SceneObject> btnOffline;
  Ref<SceneObject> BtnVsFriends;
  Ref<Label> labelOnlineCount;
  Ref<SceneObject> objNewOption;
  Ref<SceneObject> objRushOn;
  Ref<SceneObject> objRushOff;
  Ref<SceneObject> objBingoOn;
  Ref<SceneObject> objBingoOff;
  Ref<SceneObject> objUnlockRush;
  Ref<SceneObject> objUnlockBingo;
  // Indexed by slot: classic, rush, bingo. The three lists may differ in length, as the size of
  // each is checked.
  std::vector<Ref<SceneObject>> objNewTag;
  std::vector<Ref<SceneObject>> objHotTag;
  std::vector<Ref<SceneObject>> objEventTag;
  Ref<UIObjectConstraintCtrler> scriptConstraintLevel;
  Ref<UIObjectConstraintCtrler> scriptConstraintOffline;
  Ref<UIObjectHotdealShopItem> scriptHotdeal;
  Ref<SceneObject> objHotdealTimer;
  Ref<Label> labelHotdealTimer;

  // Looked up in OnAwake rather than listed for the layout, so neither this nor the menu may be
  // used before then.
  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;
  std::int64_t m_date = 0;  // the chip league's season end, in ticks; 0 while none is known
  // The key and the UTC flag keep their old values when no deal is open, so read them only while
  // m_bIsHotdealTimer is true.
  std::string m_hotdealKey;
  bool m_useUtc = false;
  // Stays true for a drawn deal even when its countdown is hidden for lack of time left.
  bool m_bIsHotdealTimer = false;
  int m_tagStateClassic = 0;  // bit 0 hot, bit 1 new
  // Same bits as the classic state; both return to 0 in OnOut.
  int m_tagStateRush = 0;
  // Written by CheckUpMenuState alone and followed by SeasonLabel and SetFreeChipBtn.
  bool m_is_infirstpurchase = false;

  COMPONENT(PanelModeSelect, UIPopupPanelAttach, modeData, objRootInNormal, objRootInPurchaseReward, btnRanking,
            btnRankingInPurchaseReward, labelRankingResetTime, labelRankingResetTimePurchaseReward, btnFreeChip,
            btnFreeChipInPurchaseReward, objFreeChip, objFreeChipInPurchaseReward, btnPurchaseReward,
            objPurchaseRewardEffect, objPurchaseRewardNormal, objPurchaseRewardActive, btnMiniGame, objMiniGameReady,
            labelMiniGameReadyTime, btnNews, objNewsCount, btnOffline, BtnVsFriends, labelOnlineCount, objNewOption,
            objRushOn, objRushOff, objBingoOn, objBingoOff, objUnlockRush, objUnlockBingo, objNewTag, objHotTag,
            objEventTag, scriptConstraintLevel, scriptConstraintOffline, scriptHotdeal, objHotdealTimer,
            labelHotdealTimer);
};
