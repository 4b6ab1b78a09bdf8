#pragma once

#include "core/JSONSaga.h"
#include "play/phases/PhaseSinglePlay.h"

// The saga: its map, the start of a stage, and the result with the progress that it earns.
class PhaseSaga final : public PhaseSinglePlay {
 public:
  void OnSagaStart() { ChangeState(State::AssetLoad); }
  // The stored progress, after the selected stage has ended with this grade.
  static JSONSaga SagaData(CommonDefines::ScoreGrade grade);

 private:
  CommonDefines::GameMode Mode() const override { return CommonDefines::GameMode::Saga; }
  int StageCount() const override;
  std::optional<Stage> FindStage(int index) const override;
  void ShowMap(State state) override;
  void OnPlayStarted() override;
  void ShowResult(StageResult result) override;
  void Retry() override;

  COMPONENT(PhaseSaga, PhaseSinglePlay);
};
