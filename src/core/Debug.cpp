/*
 * Turns diagnostic messages into text for the log, and passes break and line requests on as events
 * of the current run, so that whoever listens there decides what happens.
 */
#include "core/Debug.h"

#include "base/Log.h"
#include "base/PerRun.h"

namespace Debug {

void Log(const FormatArg& message) { ::Log::Info(ToText(message)); }
void LogWarning(const FormatArg& message) { ::Log::Warning(ToText(message)); }
void LogError(const FormatArg& message) { ::Log::Error(ToText(message)); }
void LogException(const std::exception& exception) { ::Log::Exception(exception); }

void Break() { PerRun<Requests>().Break(); }

void DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
  PerRun<Requests>().DrawLine({start, end, color, duration, depthTest});
}

}  // namespace Debug
