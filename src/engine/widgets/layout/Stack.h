#pragma once

#include "engine/widgets/Widget.h"

// What Row and Column share: the active children, one after the other.
class Stack : public Widget {
 public:
  // Needed only after the children were put in another order; every other change is followed.
  void Reposition() { InvalidateLayout(); }

 protected:
  explicit Stack(int axis) : m_axis(axis) {}

 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  void Arrange(LayoutBox& box, int axis) const override;

  int m_axis;
  float m_gap = 0;
  Pivot m_align = Pivot::Center;

  COMPONENT(Stack, Widget, m_gap, m_align);
};
