/*
 * Hands the stored crash reports to the file log, emptying the list first so that a second call
 * repeats none.
 */
#include "core/diagnostics/Crashes.h"

#include "base/Format.h"
#include "core/diagnostics/FileLog.h"

void Crashes::Log() {
  for (const Report& report : std::exchange(storedReports, {})) {
    FileLog::Instance().WriteLog(Format("IOS Crash Time:{0}, \t {1}", report.time, report.text));
  }
}
