#pragma once

#include <vector>

#include "base/Log.h"
#include "base/PerRun.h"

// The levels of the lines logged from now until the end of the run.
inline const std::vector<Log::Level>& WatchLog() {
  auto& levels = PerRun<std::vector<Log::Level>>();
  Log::Written() += [&levels](const Log::Entry& entry) { levels.push_back(entry.level); };
  return levels;
}
