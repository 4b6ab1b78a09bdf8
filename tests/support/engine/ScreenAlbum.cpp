#include "support/engine/ScreenAlbum.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <unistd.h>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetPanel.h"

namespace {

constexpr int kEntranceFrames = 50;
constexpr int kRecognisableFrames = 10;

bool IsMadeUp(const SceneObject& object) { return object.name == "Spawned"; }  // by the test itself
// The backdrop that stands in for hidden screens is no screen of its own: the popup over it is the one to take.
bool IsStandIn(const SceneObject& object) { return object.name == "PanelHiddenBackdrop"; }

bool ShowsAnything(const SceneObject& panel) {
  return panel.GetComponentInChildren<Sprite>() || panel.GetComponentInChildren<Picture>();
}

void AddOutermostPanels(const SceneObject& parent, std::vector<std::string>& names) {
  for (const SceneObject* child : parent.Children()) {
    if (!child->IsActiveSelf() || IsMadeUp(*child) || IsStandIn(*child) || UIRoot::IsParked(*child)) continue;
    if (!child->GetComponent<WidgetPanel>()) {
      AddOutermostPanels(*child, names);
    } else if (ShowsAnything(*child)) {
      names.push_back(child->name);
    }
  }
}

// The test that shows a panel tells its state apart from that of the other tests that show the same panel.
std::string TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return "";
  std::string name = test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

uint64_t HashOf(const Image& image) {
  uint64_t hash = 14695981039346656037ull;
  for (const Color32& pixel : image.pixels) {
    for (const uint8_t byte : {pixel.r, pixel.g, pixel.b}) hash = (hash ^ byte) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

ScreenAlbum::ScreenAlbum() {
  if (const char* folder = std::getenv("RAVELIN_SCREENS")) m_folder = folder;
}

std::optional<glm::ivec2> ScreenAlbum::WindowSize() {
  const char* size = std::getenv("RAVELIN_WINDOW");
  int width = 0;
  int height = 0;
  char end = 0;
  if (!size) return std::nullopt;
  if (std::sscanf(size, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0) {
    throw std::invalid_argument("RAVELIN_WINDOW is <width>x<height>, not " + std::string(size));
  }
  return glm::ivec2(width, height);
}

void ScreenAlbum::AfterStep() {
  if (m_folder.empty()) return;
  std::vector<std::string> names;
  for (const UIRoot* root : UIRoot::All()) {
    if (!IsMadeUp(root->Node())) AddOutermostPanels(root->Node(), names);
  }

  std::map<std::string, int> framesShown;
  m_newest.clear();
  for (const std::string& name : names) {
    framesShown[name] = m_framesShown[name] + 1;
    if (m_newest.empty() || framesShown[name] <= framesShown[m_newest]) m_newest = name;
  }
  m_framesShown = std::move(framesShown);

  if (m_newest.empty() || m_framesShown[m_newest] < kEntranceFrames) return;
  if (m_taken.insert(m_newest).second) TakePanel(m_newest);
}

void ScreenAlbum::BeforeTouch() {
  if (m_newest.empty() || m_framesShown[m_newest] < kRecognisableFrames) return;
  if (m_taken.insert(m_newest).second) TakePanel(m_newest);
}

void ScreenAlbum::TakePanel(const std::string& panel) {
  // Each test's picture of a panel has a name of its own; one that looks the same as another test's is left out.
  const Image image = Graphics::Capture();
  const std::filesystem::path seen = m_folder / "_seen.txt";
  const std::string line = Format("{0} {1}\n", panel, HashOf(image));
  if (Text::Contains(Files::TryRead(seen).value_or(""), line)) return;
  Files::Append(seen, line);
  const std::string test = TestName();
  Save(test.empty() ? panel : panel + "-" + test, image);
}

void ScreenAlbum::Take(std::string_view name) {
  if (!m_folder.empty()) Save(name, Graphics::Capture());
}

void ScreenAlbum::Save(std::string_view name, const Image& image) {
  // Whole or not at all, since several test programs may write the same picture at once.
  std::filesystem::path part = PathOf(name);
  part += Format(".{0}.part", getpid());
  image.SavePng(part);
  std::filesystem::rename(part, PathOf(name));

  const std::filesystem::path report = m_folder / "_report.txt";
  const std::string reported = Files::TryRead(report).value_or("");
  for (const std::string& finding : ScreenAudit::Findings()) {
    const std::string line = std::string(name) + ": " + finding + "\n";
    if (Text::Contains(reported, line)) continue;
    std::cout << line;
    Files::Append(report, line);
  }
}

std::filesystem::path ScreenAlbum::PathOf(std::string_view name) const {
  return m_folder / (std::string(name) + ".png");
}
