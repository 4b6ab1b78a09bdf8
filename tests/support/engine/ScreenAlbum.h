#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Math.h"

struct Image;

// Pictures of the screens that a test passes, with what a proof-reader would find on them. It does nothing unless
// RAVELIN_SCREENS names a folder, and it never changes how a test runs.
class ScreenAlbum {
 public:
  ScreenAlbum();

  // RAVELIN_WINDOW=<width>x<height> runs the tests in a window of that size, to see the screens at another shape;
  // nothing without it. Tests that pin pixel positions hold only at the usual size.
  static std::optional<glm::ivec2> WindowSize();

  // The panel that came up last is taken once its entrance is over, or else just before the finger ends it, under the
  // panel's name and the test's.
  void AfterStep();
  void BeforeTouch();
  void Take(std::string_view name);

 private:
  void TakePanel(const std::string& panel);
  void Save(std::string_view name, const Image& image);
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path m_folder;
  std::map<std::string, int> m_framesShown;
  std::string m_newest;
  std::set<std::string> m_taken;
};
