#pragma once

#include <cstdint>
#include <vector>

#include "core/CommonDefines.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"

class Label;
class Sprite;
class UIObjectConstraintCtrler;
class UIObjectProfile;
class UIObjectTimeRecord;
struct Pack_RankProperty;

// The single-player hub: the saga's progress, a button for each single-player mode, the time-race record, and the
// ways to the chip ranking, free chips and the survey.
class PanelSingleSelect final : public UIPopupPanelAttach {
 public:
  struct ModeData {
    CommonDefines::PlayRules type = CommonDefines::PlayRules::None;
    Ref<SceneObject> objBtn;
    FIELDS(type, objBtn);
  };

  static constexpr std::int64_t kSurveyRewardChips = 5000;

  // Enters the mode; a mode without a way in opens the survey.
  static void SetModeSelect(CommonDefines::PlayRules type);
  // Opens the survey form in the browser. Its reward is claimed when the game comes back to the front.
  static void SendMail();
  static bool IsSurveyClicked();

  void UpdateProfile();
  bool IsOfflineMode(int value) const;
  bool ClickBottomMenu(UIObjectMenu::ActType type);

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnAppFocus(bool focused) override;

  void OnRankProperties(const Pack_RankProperty& packet);
  void OnClickMode(SceneObject& button);
  void OnClickBtn(SceneObject& button);

  void SetSagaProgress();
  void SetModeLocks();
  void CheckTag();
  void UpdateChallengeRecord();
  void ClaimSurveyReward();
  void OnSurveyClaimed(bool success);
  void OnSurveyChipsWritten(bool success);
  Sequence EndinTimer();

  std::vector<ModeData> modeData;
  Ref<Label> labelChallengeProgress;
  Ref<Sprite> sprChallengeProgress;
  Ref<SceneObject> objChallengeLoading;
  Ref<SceneObject> objTimeraceOn;
  Ref<SceneObject> objTimeraceOff;
  Ref<SceneObject> objChallengeOn;
  Ref<SceneObject> objChallengeOff;
  OptionalRef<SceneObject> objUnlockTimerace;
  OptionalRef<SceneObject> objUnlockChallenge;
  std::vector<Ref<SceneObject>> objNewTag;
  std::vector<Ref<SceneObject>> objHotTag;
  std::vector<Ref<SceneObject>> objEventTag;
  Ref<SceneObject> btnRanking;
  Ref<Label> labelRankingResetTime;
  Ref<SceneObject> btnFreeChip;
  Ref<SceneObject> objFreeChip;
  Ref<SceneObject> btnPurchaseReward;
  // The look for a first-purchase reward. Its buttons do what their twins above do.
  Ref<SceneObject> objRootInNormal;
  Ref<SceneObject> objRootInPurchaseReward;
  Ref<SceneObject> btnRankingInPurchaseReward;
  Ref<Label> labelRankingResetTimePurchaseReward;
  Ref<SceneObject> btnFreeChipInPurchaseReward;
  Ref<SceneObject> objFreeChipInPurchaseReward;
  OptionalRef<SceneObject> objPurchaseRewardEffect;
  OptionalRef<SceneObject> objPurchaseRewardNormal;
  OptionalRef<SceneObject> objPurchaseRewardActive;
  Ref<UIObjectConstraintCtrler> scriptConstraintOffline;
  Ref<UIObjectTimeRecord> scriptRecord;
  Ref<SceneObject> objSurveyReward;

  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;
  std::int64_t m_date = 0;  // the chip league's season end, in ticks; 0 until the seasons are known
  bool m_is_infirstpurchase = false;
  bool m_isClaiming = false;  // a survey claim is on its way

  COMPONENT(PanelSingleSelect, UIPopupPanelAttach, modeData, labelChallengeProgress, sprChallengeProgress,
            objChallengeLoading, objTimeraceOn, objTimeraceOff, objChallengeOn, objChallengeOff, objUnlockTimerace,
            objUnlockChallenge, objNewTag, objHotTag, objEventTag, btnRanking, labelRankingResetTime, btnFreeChip,
            objFreeChip, btnPurchaseReward, objRootInNormal, objRootInPurchaseReward, btnRankingInPurchaseReward,
            labelRankingResetTimePurchaseReward, btnFreeChipInPurchaseReward, objFreeChipInPurchaseReward,
            objPurchaseRewardEffect, objPurchaseRewardNormal, objPurchaseRewardActive, scriptConstraintOffline,
            scriptRecord, objSurveyReward);
};
