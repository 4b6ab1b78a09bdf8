#pragma once

#include "engine/scene/Component.h"

// Lets a widget of a fixed height take a share of the room that a screen taller than 9:16 has, so that a page's cards
// grow with the screen rather than leaving bands of backdrop between them. `height` is the one the widget has at 9:16,
// and the same attribute gives it to the widget. `width` and `widthShare` likewise let it grow wider, so that a card
// that grows keeps more of its shape; a side of 0 is left to the layout.
class TallScreenGrowth final : public Component {
 public:
  // How much taller than 9:16 the screen is, in UI units.
  static float ExtraHeight();

 private:
  // It follows the window, which may change its shape while the widget stands, as a parked panel does.
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Fit();

  float height = 0;
  float share = 0;  // of the extra height
  float width = 0;
  float widthShare = 0;  // likewise
  float m_fittedExtra = -1;

  COMPONENT(TallScreenGrowth, Component, height, share, width, widthShare);
};
