#pragma once

#include "core/tables/RowsFwd.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/ui/UINetPopupPanel.h"

class Animation;
class Label;
class UIObjectAssetLoadingStatus;
class UIObjectTimeRecord;

// A time-race stage: its number, its mission once the season's run is under way, and the start, which the game server
// must accept. Its panel name is "PanelPopupTimeAttackInfo".
class PanelPopupChallengeTimeAttackInfo final : public UINetPopupPanel {
 public:
  // `index` counts from 0 within the season's preset.
  void SetData(const TableHeader_ChallengeData& data, int index, int period);

  bool IsBlocked() const { return m_buttonBlock; }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickExit(SceneObject& button);
  void OnClickStart(SceneObject& button);
  void OnDownloaded();
  void PlayGame();

  Ref<SceneObject> btnExit;
  Ref<SceneObject> btnStart;
  Ref<Label> labelStage;
  Ref<SceneObject> objMissionStart;
  Ref<SceneObject> objMission;
  Ref<Label> labelMissionDesc;
  Ref<UIObjectTimeRecord> scriptRecord;
  Ref<Animation> aniPlay;
  Ref<UIObjectAssetLoadingStatus> m_scriptLoading;

  RowPtr<TableHeader_ChallengeData> m_challengeData;
  int m_stageIndex = 0;  // from 1
  int m_period = 0;
  bool m_buttonBlock = false;
  bool m_isDownloading = false;
  IngameAssetsLoader m_loader;

  COMPONENT(PanelPopupChallengeTimeAttackInfo, UINetPopupPanel, btnExit, btnStart, labelStage, objMissionStart,
            objMission, labelMissionDesc, scriptRecord, aniPlay, m_scriptLoading);
};
