/*
 * Lays children out in cells of one size. Measure and Arrange derive the columns, rows and cell
 * length from the same helpers, so the room asked for matches the cells placed.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/widgets/layout/LayoutBox.h"

namespace {

int CountOf(const LayoutBox& box) { return static_cast<int>(std::ranges::distance(box.Flow())); }
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int RowsFor(int children, int columns) { return (children + columns - 1) / columns; }
// There is one gap fewer than cells: 3 cells of 10 with gaps of 2 take 3 * 12 - 2 = 34.
float LengthOf(int cells, float cell, float gap) { return cells > 0 ? cells * (cell + gap) - gap : 0; }

}  // namespace

// At least 1 even without children, because RowsFor divides by it.
int Grid::ColumnsFor(int children) const { return m_columns > 0 ? m_columns : std::max(children, 1); }

float Grid::CellLength(const LayoutBox& box, int axis) const {
  // Padding is taken off, as Measure adds it once for the whole grid.
  return m_cell[axis] > 0 ? m_cell[axis] : box.MeasureOverlaid(axis).natural - box.Padding(axis);
}

Need Grid::Measure(const LayoutBox& box, int axis) const {
  const int count = CountOf(box);
  const int cells = axis == 0 ? ColumnsFor(count) : RowsFor(count, ColumnsFor(count));
  return Need::Exactly(LengthOf(cells, CellLength(box, axis), m_gap[axis]) + box.Padding(axis));
}

void Grid::Arrange(LayoutBox& box, int axis) const {
  const int count = CountOf(box);
  const int columns = ColumnsFor(count);
  const int rows = RowsFor(count, columns);
  const float cell = CellLength(box, axis);
  const Span room = box.Inner(axis);

  int index = 0;
  for (LayoutBox& child : box.Flow()) {
    const int row = index / columns;
    // A last row that is not full is aligned by its own length: with 7 children in 3 columns it
    // has 7 - 6 = 1 cell.
    const int cells = axis == 0 ? std::min(columns, count - row * columns) : rows;
    // Vertical places count from the bottom, so the first row gets the highest one.
    const int place = axis == 0 ? index % columns : rows - 1 - row;
    const float start = room.start + (room.length - LengthOf(cells, cell, m_gap[axis])) * ShareOf(m_align)[axis];
    child.PlaceIn({start + place * (cell + m_gap[axis]), cell}, axis, 0.5f);
    ++index;
  }
}
