#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/base/TemporaryHome.h"
#include "support/engine/ScreenAlbum.h"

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

  // The eye. A path is a name, or several with any objects between them: "btnOk", "PanelPopupPrize/btnOk".
  // Whatever cannot be seen or done throws, which ends the test with the reason.
  bool IsShown(std::string_view path) const;
  SceneObject& Shown(std::string_view path) const;
  SceneObject& WaitFor(std::string_view path, float seconds = 20);
  void WaitUntilGone(std::string_view path, float seconds = 20);
  std::string TextOf(std::string_view path) const;    // of the first label on the object or below it
  std::string SpriteOf(std::string_view path) const;  // likewise
  Vec2 PointOf(std::string_view path) const;          // its middle, in screen pixels with y up
  // Only with RAVELIN_SCREENS=<folder>. Every panel is taken by itself; this is for other moments.
  void TakePicture(std::string_view name);

  // The finger, through real hit testing. Like a player it waits a moment for a button that is still on its way.
  bool CanTap(std::string_view path) const;
  void Tap(std::string_view path);
  void Hold(std::string_view path, float seconds);
  void Drag(std::string_view path, Vec2 distance, float seconds = 0.25f);
  void TapAt(Vec2 point, int finger = 0);
  void PressAt(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, float seconds = 0, int finger = 0);
  void Release(int finger = 0);
  void PressBack();

  // Errors that contain this text are no failure; by the end of the test at least one must have come.
  void ExpectError(std::string text);
  // The same, but none need come.
  void AllowError(std::string text);
  // How many lines of any level, since the test began, contain this text.
  int CountLogged(std::string_view text) const;

  TemporaryHome m_home;
  // Draws a real frame after every step and waits for it, as a window would: for measuring what drawing costs.
  bool drawsFrames = false;

 private:
  void BeginRun();
  void EndRun(void (*end)());
  void OnLogged(const Log::Entry& entry);
  Vec2 Reach(std::string_view path);

  ScreenAlbum m_album;
  std::map<int, Vec2> m_fingers;
  std::vector<std::string> m_lines;
  std::vector<std::string> m_expectedErrors;
  std::vector<std::string> m_allowedErrors;
};
