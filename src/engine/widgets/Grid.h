#pragma once

#include "engine/widgets/Widget.h"

// Lays its active children out in equal cells, row by row.
class Grid final : public Widget {
 public:
  // Needed only after the children were put in another order; every other change is followed.
  void Reposition() { InvalidateLayout(); }

 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  void Arrange(LayoutBox& box, int axis) const override;
  int ColumnsFor(int children) const;
  float CellLength(const LayoutBox& box, int axis) const;

  int m_columns = 0;  // 0: all in one row
  Vec2 m_cell;
  Vec2 m_gap;
  Pivot m_align = Pivot::Center;

  COMPONENT(Grid, Widget, m_columns, m_cell, m_gap, m_align);
};
