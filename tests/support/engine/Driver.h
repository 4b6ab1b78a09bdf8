#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/base/TemporaryHome.h"

// Runs the program without a window: on a virtual clock, in a temporary home, the same way every time. A test fails on
// any error or exception in the log that it did not expect.
class Driver : public testing::Test {
 protected:
  Driver();
  ~Driver() override;

  void Step(int frames = 1);
  void Run(float seconds);
  // False when the time runs out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float seconds = 20);

  // Quits and begins a new run. Only files and the clock carry over.
  void Restart();
  // The same without any hook running, as after a power cut.
  void Kill();

  // Copies a template, written out in the test, into the scene.
  SceneObject& Spawn(std::string_view xml, SceneObject* parent = nullptr);

  // Errors that contain this text are no failure; by the end of the test at least one must have come.
  void ExpectError(std::string text);
  // The same, but none need come.
  void AllowError(std::string text);
  // How many lines of any level, since the test began, contain this text.
  int CountLogged(std::string_view text) const;

  TemporaryHome m_home;

 private:
  void BeginRun();
  void EndRun(void (*end)());
  void OnLogged(const Log::Entry& entry);

  std::vector<std::string> m_lines;
  std::vector<std::string> m_expectedErrors;
  std::vector<std::string> m_allowedErrors;
};
