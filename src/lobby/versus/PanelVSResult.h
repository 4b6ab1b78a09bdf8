/*
 * Declares the result panel: its widgets, the handlers for buttons, messages and clip events, and
 * the coroutines that move the chips. The owner calls SetData, brings the panel in and learns the
 * player's choice through the EndResult delegate. A handful of flags link the parts: messages and
 * presses set them, and the button logic reads them.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/CommonDefines.h"
#include "core/messages/MatchRecords.h"
#include "core/tables/TableEnums.h"
#include "platform/outside/SocialNetworkService.h"
#include "shell/ui/UINetPopupPanel.h"

class Animation;
class AssetImageLoader;
class Label;
class Sprite;
class UIObjectEmoticon;
class UIObjectEmoticonMenu;
class UIObjectProfileRecord;
struct Pack_ErrCode;
struct Pack_Int64;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;

// The end of a versus match: win, loss or draw, the experience and the items' bonus chips, the pot going to the winner,
// and the ways on: a rematch with the same rival, a new rival on the same stage, back to the stages, a share and a
// video for chips.
class PanelVSResult final : public UINetPopupPanel {
 public:
  using EndResult = Delegate<void(CommonDefines::PhasePlayEndType)>;
  // The code picks clips by index: win 0, loss 1, rematch 2, draw 3. Changing the order changes
  // which clip plays.
  static constexpr std::string_view ANI_NAME[] = {"ResultVsWin", "ResultVsLose", "ResultVsRematch", "ResultVsDraw"};
  // The chip tower has its own animation and is started by OnPlayChipTower, an event of the main
  // clips.
  static constexpr std::string_view ANINAME_RESULT_CHIPTOWER = "ChipAniOuttro";
  static constexpr std::string_view ANINAME_REMATCH_CHIPTOWER = "ChipAniIntro";

  // The first delegate gets the chosen next phase when the panel closes; the second is called from
  // OnShowLevelup, for every result.
  void SetData(int stage_id, const Pack_MatchEnd& matchend_data, bool is_player_exit, EndResult eventResult,
               Delegate<void()> eventChipAniEnd);
  float GetRetryAniDelay() const;
  void PlayEmoticon(std::int64_t userId, Enum_Emoticon type);
  void PlayAIEmoticon(Enum_Emoticon type);
  void ClosePopup(CommonDefines::PhasePlayEndType type);
  void BindMessages(MessageBindings& bind) const override;

  // Meaningful once SetData has run; until then it is a draw.
  CommonDefines::ResultType ResultType() const { return m_resultType; }

 private:
  // In seconds. The rent count ends at about 0.733, before the pot starts at 0.833. They share the
  // pot label, so changed times should keep that order.
  static constexpr float kRentDelay = 0.5f;
  static constexpr float kRentTime = 0.233f;
  static constexpr float kPotDelay = 0.833f;
  static constexpr float kPotTime = 1.083f;
  static constexpr float kRematchDelay = 0.833f;
  // An upper limit rather than the usual length: the count fills the pot in about one second.
  static constexpr float kRematchTime = 1.3f;
  static constexpr float kAIBusyMin = 2;
  static constexpr float kAIBusyMax = 5;
  static constexpr float kVideoCheckInterval = 0.5f;
  // Space between the video button and the share button to its left.
  static constexpr float kLayoutGap = 10;

  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnPlayerLeave(const Pack_Int64& packet);
  void OnRivalAsksRematch();
  void OnRematchAccepted();
  void OnShareAck(const Pack_ErrCode& packet);
  void OnPeriodRewardResult(const Pack_PeriodResult& packet);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);

  void OnClickBtn(SceneObject& button);
  void OnClickEmoticonMenu(int type);
  void OnShared(bool success, const SocialNetworkService::Result& result);
  void Share();
  void ShowVideo();
  void OpenShopChip();

  void UpdateRematchState();
  void SetSearchUI();
  void SetRematchUI(bool mine);
  void PrepareVideo();
  void CheckVideo();
  void LayoutBottom();
  // Takes a rate in percent of the total fee and gives whole chips.
  int Bonus(float rate) const;
  void ShowBonus(SceneObject& mark, Label& label, float rate);
  void ClearBalloons();

  // Clip events.
  void OnPlayCrownSound();
  void OnPlaySound();
  void OnPlayBGM();
  void OnPlayChipTower();
  void OnShowLevelup();

  // These run under names given to StartSequence, and other methods stop them by those names.
  Sequence RentalFees();
  Sequence PotToWinner();
  Sequence RematchCountUp();
  Sequence AIBusy();
  Sequence AIEmoticon(Enum_Emoticon type);
  Sequence VideoCheck();

  Ref<Animation> aniCtrl;
  Ref<Animation> aniChipTower;
  Ref<SceneObject> btnRematch;
  Ref<SceneObject> btnSearch;
  Ref<SceneObject> btnBack;
  Ref<UIObjectProfileRecord> scriptProfileMe;
  Ref<UIObjectProfileRecord> scriptProfileOther;
  Ref<SceneObject> objMessageBoxMe;
  Ref<SceneObject> objMessageBoxOther;
  Ref<Label> labelMessageMe;
  Ref<Label> labelMessageOther;
  Ref<Label> labelExp;
  Ref<Label> labelMyChip;
  Ref<Label> labelRivalChip;
  Ref<Label> labelChip;
  Ref<Label> labelChipBackground;
  Ref<Label> labelRentalFee;
  Ref<SceneObject> objRentalFee;
  Ref<Label> labelRematchChip;
  Ref<SceneObject> objWinMyBonus;
  Ref<SceneObject> objLoseMyBonus;
  Ref<SceneObject> objWinRivalBonus;
  Ref<SceneObject> objLoseRivalBonus;
  Ref<Label> labelWinMyBonus;
  Ref<Label> labelLoseMyBonus;
  Ref<Label> labelWinRivalBonus;
  Ref<Label> labelLoseRivalBonus;
  Ref<AssetImageLoader> loaderIconEmblem;
  Ref<AssetImageLoader> loaderIconBG;
  Ref<SceneObject> btnFBShare;
  Ref<SceneObject> objFBShareBonus;
  Ref<Label> labelFBShareBonus;
  Ref<SceneObject> btnShowVideo;
  Ref<Label> labelVideoChanceCount;
  Ref<SceneObject> objVideoRewardRoot;
  Ref<Label> labelVideoReward;
  // Its x is the right edge from which LayoutBottom places the buttons.
  Ref<SceneObject> transBottomAnchor;
  Ref<Sprite> sprVideoBtn;
  Ref<Sprite> sprShareBtn;
  Ref<UIObjectEmoticonMenu> scriptEmoticonMenu;
  std::vector<Ref<UIObjectEmoticon>> scriptEmoticon;  // [0] the player's, [1] the rival's

  CommonDefines::ResultType m_resultType = CommonDefines::ResultType::Draw;
  EndResult m_eventResult;
  Delegate<void()> m_eventChipAniEnd;
  // The server offers a rematch and the player hasn't asked for it yet.
  bool m_isRematchable = false;
  // The rival has left, either before the result or while it is shown.
  bool m_isPlayerExit = false;
  // The player pressed Back and the panel waits for the leave message to close.
  bool m_reserveExit = false;
  // The AI's waiting time is over, so it no longer sends an emoticon.
  bool m_isAIExit = false;
  // A share has been requested and not yet claimed.
  bool m_activeShare = false;
  bool m_clickableShowVideo = false;
  // The stage's total fee: the base of the bonus chips and the least a player must own to go on.
  // OnOut sets it back to 0.
  int m_totalFee = 0;
  int m_stageId = 0;

  COMPONENT(PanelVSResult, UINetPopupPanel, aniCtrl, aniChipTower, btnRematch, btnSearch, btnBack, scriptProfileMe,
            scriptProfileOther, objMessageBoxMe, objMessageBoxOther, labelMessageMe, labelMessageOther, labelExp,
            labelMyChip, labelRivalChip, labelChip, labelChipBackground, labelRentalFee, objRentalFee, labelRematchChip,
            objWinMyBonus, objLoseMyBonus, objWinRivalBonus, objLoseRivalBonus, labelWinMyBonus, labelLoseMyBonus,
            labelWinRivalBonus, labelLoseRivalBonus, loaderIconEmblem, loaderIconBG, btnFBShare, objFBShareBonus,
            labelFBShareBonus, btnShowVideo, labelVideoChanceCount, objVideoRewardRoot, labelVideoReward,
            transBottomAnchor, sprVideoBtn, sprShareBtn, scriptEmoticonMenu, scriptEmoticon);
  MESSAGES(OnPlayCrownSound, OnPlaySound, OnPlayBGM, OnPlayChipTower, OnShowLevelup);
};
