#pragma once

#include <optional>

#include "core/tables/RowsFwd.h"
#include "lobby/menus/UIObjectMenu.h"
#include "play/match/IngameData.h"
#include "play/phases/BasePhase.h"
#include "shell/assets/IngameAssetsLoader.h"

// What the saga and the time race share: from the map through loading into play, and from the result back to the map.
class PhaseSinglePlay : public BasePhase {
 public:
  NESTED_ENUM(State, None, StageEnter, NextStageEnter, AssetLoad, ReadyToStart, StartPlay, ShowResult, Finish);

  // One step is pending at a time; the last request wins.
  void ChangeState(State target, float delay = 0);
  // The answer of the result popup.
  void onEndResult(CommonDefines::PhasePlayEndType command);

 protected:
  struct Stage {
    IngameData data;
    RowPtr<TableHeader_FieldData> field;
  };

  void OnEnter(const PhaseArgument& arg) override;
  bool ClickBack(UIObjectMenu::ActType type);

  virtual CommonDefines::GameMode Mode() const = 0;
  virtual int StageCount() const = 0;
  virtual std::optional<Stage> FindStage(int index) const = 0;
  // `state` is StageEnter, NextStageEnter or Finish.
  virtual void ShowMap(State state) = 0;
  virtual void OnPlayStarted() = 0;
  virtual void ShowResult(StageResult result) = 0;
  virtual void Retry() = 0;

 private:
  void OnLeave(CommonDefines::Phase nextPhase) override;
  void IvkChangeState();
  void IvkShowLoadingPopup();
  void HideLoadingPopup();
  std::optional<Stage> SelectedStage() const;
  void LoadAssets();
  void OnResCallbackScene(const std::string& sceneName);
  void LoadMatch();
  void StartPlay();
  void AbortLoading();

  State m_targetState = State::None;
  StageResult m_resultData;
  IngameAssetsLoader m_loader;

  COMPONENT(PhaseSinglePlay, BasePhase);
};
