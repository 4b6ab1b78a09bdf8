#pragma once

#include <string>

#include "base/Log.h"
#include "core/ComponentSingleton.h"

// Posts a report of every exception that reaches the log. A start-up scene places it, and it outlives that scene.
class ExceptionHandler final : public ComponentSingleton<ExceptionHandler> {
 public:
  // A hook for a platform that keeps native crash reports.
  void CrashReport_IOS() {}

  int ExceptionCount() const { return m_ExceptionCount; }

 private:
  void OnAwake() override;
  void OnDestroy() override;
  void HandleException(const Log::Entry& entry);
  Sequence SendException(std::string condition, std::string stackTrace);

  int m_ExceptionCount = 0;

  COMPONENT(ExceptionHandler, ComponentSingleton<ExceptionHandler>);
};
