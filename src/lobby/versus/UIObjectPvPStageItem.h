#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "economy/rewards/PeriodRewardManager.h"
#include "lobby/menus/UIObjectAssetLoadingStatus.h"
#include "lobby/versus/UIObjectBasePvPStageItem.h"

class Animation;
class UIObjectConstraintCtrler;

// The card of the versus stage select: a front with the fees and the prize, an info side, the players online, a free
// entry by video with its cooldown, a gold frame for a jackpot, and the tutorial's locks.
class UIObjectPvPStageItem final : public UIObjectBasePvPStageItem {
 public:
  using RewardType = PeriodRewardManager::RewardType;
  static constexpr std::array<std::string_view, 2> ITEM_ANI{"FlipToInfo", "FlipToDefault"};
  static constexpr std::array<std::string_view, 2> JACKPOT_CTRL_ANI{"StageJackpotNone", "StageJackpot"};

  // The carousel's moving parent, and the screen that hears "OnCheckBtnState" and the video's outcome.
  static void SetParentTransform(SceneObject* parent, SceneObject* target);
  static SceneObject* MessageTarget();

  void CheckBtnState() override;
  bool GetParentLocalXPosition(float& x) const override;
  void Activate(const RowPtr<TableHeader_BingoStageData>& row, const std::vector<bool>& icon_flags) override;
  void Activate(const RowPtr<TableHeader_RandomStageData>& row, const std::vector<bool>& icon_flags) override;
  void Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row, const std::vector<bool>& icon_flags) override;
  void SetGoldFrame(bool gold) override;
  void Clear() override;

  bool IsSelected() const;
  void ChangeState(bool to_detail);
  void CheckVideoActivated(RewardType type, int id);
  UIObjectAssetLoadingStatus& LoadingStatus() const { return *scriptLoading; }

 private:
  void OnCreate() override;
  void LoadData(int stage_id, int display_id, int rent_fee, int total_fee, int min_player, int min_player_range,
                RewardType video_type);
  void OnClickBtn(SceneObject& button);
  void PlayVideo();
  Sequence VideoTimer();

  Ref<Label> labelRentalFeeInfo;
  Ref<SceneObject> btnDetail;
  Ref<SceneObject> btnBack;
  Ref<Animation> aniCtrl;
  Ref<Animation> aniFrameGold;
  Ref<Label> labelDesc;
  Ref<Label> labelPlayerCount;
  Ref<UIObjectConstraintCtrler> scriptCtrlFieldID;
  Ref<UIObjectConstraintCtrler> scriptCtrlOnlyTutoField;
  Ref<SceneObject> objVideoRoot;
  Ref<SceneObject> btnVideoPlayInNormal;
  Ref<SceneObject> btnVideoPlayInGold;
  Ref<SceneObject> objVideoOff;
  Ref<Label> labelVideoPlayRemainTime;
  Ref<UIObjectAssetLoadingStatus> scriptLoading;

  bool m_bDetailState = false;
  std::pair<RewardType, int> m_videoKey{RewardType::None, 0};
  std::uint8_t m_videoStateStep = 0;  // 0 not drawn yet, 1 ready, 2 cooling down
  RewardType m_type = RewardType::None;
  SequenceHandle m_videoTimer;

  COMPONENT(UIObjectPvPStageItem, UIObjectBasePvPStageItem, labelRentalFeeInfo, btnDetail, btnBack, aniCtrl,
            aniFrameGold, labelDesc, labelPlayerCount, scriptCtrlFieldID, scriptCtrlOnlyTutoField, objVideoRoot,
            btnVideoPlayInNormal, btnVideoPlayInGold, objVideoOff, labelVideoPlayRemainTime, scriptLoading);
};
