#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;

// One stage of the season's list: open, cleared or locked.
class UIObjectChallengeTimeAttack final : public Component {
 public:
  static constexpr std::string_view kChosenStageKey = "cur_time_attack";

  // `index` counts from 0.
  void SetData(RowPtr<TableHeader_ChallengeData> data, int index, int period);
  // The tap on the cell: a locked stage does nothing.
  void ShowInfo();
  bool IsLocked() const { return m_lock; }

  // Shows the stage's popup for this stage.
  static void OpenStage(RowPtr<TableHeader_ChallengeData> data, int index, int period);

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> objEnable;
  Ref<SceneObject> objClear;
  Ref<SceneObject> objLock;
  Ref<SceneObject> btnEnable;
  Ref<SceneObject> btnClear;
  Ref<Label> labelStageEnable;
  Ref<Label> labelStageClear;

  RowPtr<TableHeader_ChallengeData> m_challengeData;
  int m_stageIndex = 0;
  int m_period = 0;
  bool m_lock = true;

  COMPONENT(UIObjectChallengeTimeAttack, Component, objEnable, objClear, objLock, btnEnable, btnClear, labelStageEnable,
            labelStageClear);
};
