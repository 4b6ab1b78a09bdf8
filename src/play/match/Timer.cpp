/*
 * Adds up scaled frame time into the clock of play and runs delayed callbacks from one list.
 * Adding a callback starts a repeating poll if none is running, and clearing the last one stops
 * it. Slow motion changes the global time scale, so it slows this clock too, while its own length
 * is counted in unscaled time.
 */
#include "play/match/Timer.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "play/match/EventManager.h"

namespace {
constexpr float kPollInterval = 0.01f;
}

void Timer::OnAwake() { Node().KeepAcrossScenes(); }

void Timer::OnUpdate() { m_fTotalTime += Time::Delta(); }

// Moves the origin, not the total: at a total of 100, a time of 3 puts the origin at 97.
void Timer::SetStartTime(float time) { m_fStartTime = m_fTotalTime - time; }

void Timer::AddTimerEvent(Callback callback, float delay, int argument) {
  m_listData.push_back({std::move(callback), Time::Now(), delay, argument});
  if (!IsInvoking(&Timer::IvkUpdate)) InvokeRepeating(&Timer::IvkUpdate, 0, kPollInterval);
}

void Timer::Clear(const Callback& callback) {
  std::erase_if(m_listData, [&](const TimeData& entry) { return entry.func == callback; });
  if (m_listData.empty()) CancelInvoke(&Timer::IvkUpdate);
}

bool Timer::IsExist(const Callback& callback) const {
  return std::ranges::find(m_listData, callback, &TimeData::func) != m_listData.end();
}

void Timer::ClearAll() {
  CancelInvoke(&Timer::IvkUpdate);
  m_listData.clear();
  OnRestoreTimeScale();
}

void Timer::IvkUpdate() {
  const auto isDue = [](const TimeData& entry) { return entry.delay <= Time::Now() - entry.start_time; };
  // A callback may add or drop entries, so each search starts from the front.
  for (auto due = std::ranges::find_if(m_listData, isDue); due != m_listData.end();
       due = std::ranges::find_if(m_listData, isDue)) {
    // Taken out before the call, so the callback may add itself again. If it does so with a delay
    // of 0, it runs again in this same pass.
    const TimeData entry = std::move(*due);
    m_listData.erase(due);
    entry.func(entry.arg);
  }
}

void Timer::OnStartTimeScale(float timeScale, float duration, bool isEnoughFar) {
  // Only the first of overlapping slow motions saves the scale, since a later one would save an
  // already slowed value.
  if (m_slowMotionCount++ == 0) m_backupTimeScale = Time::Scale();
  isChangeTimeScale = true;
  Time::SetScale(timeScale);
  StartSequence(SlowMotion(duration, isEnoughFar));
}

Sequence Timer::SlowMotion(float duration, bool isEnoughFar) {
  do {
    co_await NextFrame();
    duration -= Time::UnscaledDelta();
  } while (duration > 0);

  if (--m_slowMotionCount == 0) Time::SetScale(m_backupTimeScale);
  EventManager::ExecuteEvent_EndSlowTime(isEnoughFar);
}

void Timer::OnRestoreTimeScale() {
  if (std::exchange(isChangeTimeScale, false)) Time::SetScale(m_backupTimeScale);
}

void Timer::SetTargetsAniCtrl(bool stop) { EventManager::ExecuteEvent_ChagnePlayTimeScale(stop ? 0 : 1); }
