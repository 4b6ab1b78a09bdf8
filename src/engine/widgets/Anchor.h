#pragma once

#include "engine/widgets/Widget.h"

// A point on the edge of its parent, or of the screen, to hang things on.
class Anchor final : public Widget {
 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  std::optional<Pivot> AnchorSide() const override { return Widget::AnchorSide().value_or(m_side); }

  Pivot m_side = Pivot::Center;

  COMPONENT(Anchor, Widget, m_side);
};
