/*
 * Turns the screen's surplus height into UI units and adds a share of it to the widget's sides,
 * again only when that surplus changes.
 */
#include "shell/visual/TallScreenGrowth.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/widgets/Widget.h"

namespace {

constexpr float kNarrowest = 720;  // the UI units of a 9:16 screen
constexpr float kLowest = 1280;

}  // namespace

float TallScreenGrowth::ExtraHeight() {
  const auto width = static_cast<float>(Screen::Width()), tall = static_cast<float>(Screen::Height());
  if (width <= 0 || tall <= 0) return 0;
  // At 1080 by 2400 this is max(0.667, 0.533), so the screen is 1600 units tall and the extra is
  // 320; at 1920 by 1080 it is 0.
  const float unitsPerPixel = std::max(kNarrowest / width, kLowest / tall);
  return std::max(0.f, tall * unitsPerPixel - kLowest);
}

void TallScreenGrowth::Fit() {
  const float extra = ExtraHeight();
  if (extra == m_fittedExtra) return;
  m_fittedExtra = extra;
  Widget* widget = GetComponent<Widget>();
  if (!widget) return;
  if (height > 0) widget->SetHeight(height + share * extra);
  if (width > 0) widget->SetWidth(width + widthShare * extra);
}
