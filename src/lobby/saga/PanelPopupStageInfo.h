/*
 * The popup between choosing a saga stage and playing it. Its owner supplies the stage and the
 * start action; control then runs from the start button, through a download if one is needed, to
 * the sequence that calls the action. The stage index, the loader and the download flag carry
 * state between those steps and are reset on hiding, while the block flag is reset on the next
 * showing.
 */
#pragma once

#include "shell/assets/IngameAssetsLoader.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
class UIObjectAssetLoadingStatus;
struct SagaGrades;

// A saga stage's mission and medal goals. Its start button fetches the field, takes a heart and begins the stage.
class PanelPopupStageInfo final : public UINetPopupPanel {
 public:
  void SetData(int stage, const SagaGrades& list_data);
  void SetStartAction(Delegate<void()> actionStart) { m_actionStart = std::move(actionStart); }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickStart(SceneObject& button);
  void OnClickBack(SceneObject& button);
  // Reached only when the press had to download; otherwise OnClickStart calls PlayGame directly.
  void OnDownloaded();
  void PlayGame();
  void RefuseWithoutHeart();
  Sequence Start();

  Ref<Label> labelTitle;
  Ref<Label> labelStage;
  Ref<SceneObject> objNormalMode;
  Ref<SceneObject> objHardMode;
  Ref<Label> labelMission;
  Ref<Label> labelBronzeMission;
  Ref<Label> labelSilverMission;
  Ref<Label> labelGoldMission;
  Ref<SceneObject> objClearBronzeMission;
  Ref<SceneObject> objClearSilverMission;
  Ref<SceneObject> objClearGoldMission;
  Ref<SceneObject> btnStart;
  Ref<SceneObject> btnBack;
  Ref<SceneObject> objStartWithStamina;
  Ref<SceneObject> objStartWithoutStamina;
  Ref<Animation> animStart;  // the heart being spent
  Ref<UIObjectAssetLoadingStatus> scriptLoading;

  // Counts from 1; 0 while the popup is hidden.
  int m_stageIndex = 0;
  Delegate<void()> m_actionStart;
  IngameAssetsLoader m_loader;
  // True from a press that starts a download until it finishes or the popup hides.
  bool m_isDownloading = false;
  bool m_buttonBlock = false;  // the heart is spent

  COMPONENT(PanelPopupStageInfo, UINetPopupPanel, labelTitle, labelStage, objNormalMode, objHardMode, labelMission,
            labelBronzeMission, labelSilverMission, labelGoldMission, objClearBronzeMission, objClearSilverMission,
            objClearGoldMission, btnStart, btnBack, objStartWithStamina, objStartWithoutStamina, animStart,
            scriptLoading);
};
