#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Label;

// The player's time-race record: none yet, a run under way, or a finished run with or without a place in the ranking.
class UIObjectTimeRecord final : public Component {
 public:
  // Shows the block that fits the player's history, and restarts the status timer.
  void SetData();
  void SetBestRecoring();
  // Stops the status timer.
  void Clear();

  bool IsRunning() const { return m_bRanking; }

 private:
  void SetSeason();
  void HideBlocks();
  Sequence StatusTimer();

  OptionalRef<SceneObject> objRecordNone;
  OptionalRef<SceneObject> objRecording;
  OptionalRef<SceneObject> objRecordClear;
  OptionalRef<SceneObject> objRecordClearNoneRank;
  OptionalRef<Label> labelResetAfter;
  OptionalRef<Label> labelRanking;
  OptionalRef<Label> labelNonRanking;
  OptionalRef<Label> labelTimer;
  OptionalRef<Label> labelBestRecording;

  bool m_bRanking = false;  // a run is in progress
  std::int64_t m_date = 0;  // the season's end, in ticks; 0 while none is known
  int m_period = 0;

  COMPONENT(UIObjectTimeRecord, Component, objRecordNone, objRecording, objRecordClear, objRecordClearNoneRank,
            labelResetAfter, labelRanking, labelNonRanking, labelTimer, labelBestRecording);
};
