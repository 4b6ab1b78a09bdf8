/*
 * Adds the server's part to the shared single-play flow: the answer to a start decides whether the
 * stage loads, and the answer to an end updates the player's ranking times. Both can open the
 * season box, whose callback decides whether to return to the map.
 */
#pragma once

#include "play/phases/PhaseSinglePlay.h"

struct Pack_ErrCode;
struct Pack_SingleResult;

// The time race. The server must accept each start, and it keeps the season's times.
class PhaseStage final : public PhaseSinglePlay {
 public:
  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnEnter(const PhaseArgument& arg) override;
  CommonDefines::GameMode Mode() const override { return CommonDefines::GameMode::Stage; }
  int StageCount() const override;
  std::optional<Stage> FindStage(int index) const override;
  void ShowMap(State state) override;
  void OnPlayStarted() override;
  void ShowResult(StageResult result) override;
  void Retry() override;

  void OnSingleStartResult(const Pack_ErrCode& packet);
  void OnSingleEndResult(const Pack_SingleResult& packet);
  void ShowSeasonResetBox();
  void CallbackResetStage();

  COMPONENT(PhaseStage, PhaseSinglePlay);
};
