#pragma once

#include <vector>

#include "core/CommonDefines.h"
#include "core/ComponentSingleton.h"

// The clock of play, which slow motion slows, and the callbacks that wait on it. It outlives scenes.
class Timer final : public ComponentSingleton<Timer> {
 public:
  using Callback = CommonDefines::Int1Delegate;

  // Makes the game clock read `time`.
  void SetStartTime(float time);
  float GetGameTime() const { return static_cast<float>(m_fTotalTime - m_fStartTime); }
  float GetScaleValue() const { return 1; }
  void SetRoundTime() { m_fRoundStartTime = GetGameTime(); }
  float GetRoundStartTime() const { return m_fRoundStartTime; }
  // Maps a time on the rival's set clock onto ours.
  float GetNetSyncTime(float target, float netRoundStart) const { return target - netRoundStart + m_fRoundStartTime; }

  void AddTimerEvent(Callback callback, float delay, int argument = 0);
  // Drops every entry of this callback, whatever its argument.
  void Clear(const Callback& callback);
  bool IsExist(const Callback& callback) const;
  void ClearAll();

  // Slow motion for `duration` real seconds. Of several at once, the last to end brings the normal speed back.
  void OnStartTimeScale(float timeScale, float duration, bool isEnoughFar);
  void OnRestoreTimeScale();

  // Freezes the targets' animations, or lets them run again.
  void SetTargetsAniCtrl(bool stop);

 private:
  struct TimeData {
    Callback func;
    float start_time;
    float delay;
    int arg;
  };

  void OnAwake() override;
  void OnUpdate() override;
  void IvkUpdate();
  Sequence SlowMotion(float duration, bool isEnoughFar);

  std::vector<TimeData> m_listData;
  // Doubles, so that an arrow flies as smoothly after hours of play as in the first minute.
  double m_fStartTime = 0;
  double m_fTotalTime = 0;
  float m_fRoundStartTime = 0;
  float m_backupTimeScale = 1;
  bool isChangeTimeScale = false;
  int m_slowMotionCount = 0;

  COMPONENT(Timer, Component);
};
