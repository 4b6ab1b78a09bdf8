#pragma once

#include <exception>

#include "base/Event.h"
#include "base/Format.h"
#include "base/Math.h"

// The game's diagnostics. Lines may be logged from any thread.
namespace Debug {

void Log(const FormatArg& message);
void LogWarning(const FormatArg& message);
void LogError(const FormatArg& message);
// Also reaches ExceptionHandler, which reports it.
void LogException(const std::exception& exception);

struct Line {
  Vec3 start;
  Vec3 end;
  Color color;
  float duration;
  bool depthTest;
};

// What a debugging tool may listen to, through PerRun<Debug::Requests>(). Without one, the requests do nothing.
struct Requests {
  Event<void()> Break;
  Event<void(const Line&)> DrawLine;
};

void Break();
void DrawLine(Vec3 start, Vec3 end, Color color = {}, float duration = 0, bool depthTest = true);

}  // namespace Debug
