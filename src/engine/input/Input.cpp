/*
 * Collects input reports as they arrive and turns them into a picture that holds still for a
 * frame. The reporting calls write only to the queue of touch reports and to the reported keys and
 * mouse. BeginFrame, the Input frame task, carries these over into what the getters read, so a
 * report shows only after the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace Input {
namespace {

struct Report {
  int fingerId;
  TouchPhase phase;
  Vec2 position;
};

struct Keys {
  bool isBackPressed = false;
  float wheel = 0;
  std::string text;
};

struct State {
  std::vector<Report> reports;
  std::vector<Touch> touches;
  Keys reportedKeys;
  Keys keys;
  Vec2 reportedMouse;
  Vec2 mouse;
};

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// False when the report must wait for the next frame, because it would hide a beginning or an end in this one.
bool Apply(const Report& report, std::vector<Touch>& touches) {
  const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (report.phase == TouchPhase::Began) {
      touches.push_back({.fingerId = report.fingerId, .position = report.position, .deltaTime = Time::kStep});
    }
    // A move or an end for a finger that is not listed is dropped.
    return true;
  }
  // After Press and Release between two frames, this frame shows Began and the end waits for the
  // next. Later reports of that finger wait too, which keeps them in order.
  if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;

  if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
    touch->phase = report.phase;
  } else if (report.position != touch->position) {
    touch->phase = TouchPhase::Moved;
    // Several moves in a frame add up: from x 10 to 13 to 18 gives a delta of 8. A second Began
    // for a held finger also counts as a move.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
  }
  return true;
}

void BeginFrame() {
  State& state = PerRun<State>();
  // Emptied here, so a key, wheel turn or text lasts one frame, while the mouse stays where it
  // was.
  state.keys = std::exchange(state.reportedKeys, {});
  state.mouse = state.reportedMouse;

  // Must come before the reports, so that a finger whose touch has ended can begin a new one.
  std::erase_if(state.touches, HasEnded);
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  // The queue is emptied before the loop, since reports that must wait are pushed back onto it.
  for (const Report& report : std::exchange(state.reports, {})) {
    if (!Apply(report, state.touches)) state.reports.push_back(report);
  }
}

const FrameTask kTask(FrameTask::Input, &BeginFrame);

void ReportTouch(int fingerId, TouchPhase phase, Vec2 position = {}) {
  PerRun<State>().reports.push_back({fingerId, phase, position});
}

}  // namespace

std::span<const Touch> Touches() { return PerRun<State>().touches; }

bool IsBackPressed() { return PerRun<State>().keys.isBackPressed; }

Vec2 MousePosition() { return PerRun<State>().mouse; }

float Wheel() { return PerRun<State>().keys.wheel; }

std::string_view TypedText() { return PerRun<State>().keys.text; }

void Press(int fingerId, Vec2 position) {
  ReportTouch(fingerId, TouchPhase::Began, position);
  Hover(position);
}

void Move(int fingerId, Vec2 position) {
  ReportTouch(fingerId, TouchPhase::Moved, position);
  Hover(position);
}

void Release(int fingerId) { ReportTouch(fingerId, TouchPhase::Ended); }

void CancelTouches() {
  const State& state = PerRun<State>();
  // Loops over a copy because ReportTouch grows the same vector. Queued fingers are included as
  // their Began may not be listed yet; a surplus cancel is dropped later.
  for (const Report& report : std::vector(state.reports)) ReportTouch(report.fingerId, TouchPhase::Canceled);
  for (const Touch& touch : state.touches) ReportTouch(touch.fingerId, TouchPhase::Canceled);
}

void PressBack() { PerRun<State>().reportedKeys.isBackPressed = true; }

void Hover(Vec2 position) { PerRun<State>().reportedMouse = position; }

void TurnWheel(float notches) { PerRun<State>().reportedKeys.wheel += notches; }

void Type(std::string_view text) { PerRun<State>().reportedKeys.text += text; }

}  // namespace Input
