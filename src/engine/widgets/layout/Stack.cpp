/*
 * Adds up the children's needs along the stack's own axis, and later hands out the room from the
 * same sums. Measure and Arrange both build a Totals for this, so a child that stretches in one
 * does so in the other. Across the axis the children are treated as lying on top of each other,
 * each in the whole room.
 */
#include "engine/widgets/layout/Stack.h"

#include <algorithm>

#include "engine/widgets/layout/LayoutBox.h"

namespace {

struct Totals {
  Totals(const LayoutBox& box, int axis, float gap) {
    int count = 0;
    for (const LayoutBox& child : box.Flow()) {
      const Need need = child.NeedWithMargin(axis);
      if (child.Stretches(axis)) {
        spring = {std::max(spring.natural, need.natural), std::max(spring.least, need.least)};
        ++springs;
      } else {
        fixed = {fixed.natural + need.natural, fixed.least + need.least};
      }
      // The gap is added to the least need as well, so a gap keeps its size when the children are
      // squeezed.
      if (count++ > 0) fixed = fixed + gap;
    }
  }

  Need fixed;   // the gaps, and the children that do not stretch
  Need spring;  // the most that any stretching child needs: they all get the same
  float springs = 0;
};

}  // namespace

Need Stack::Measure(const LayoutBox& box, int axis) const {
  if (axis != m_axis) return box.MeasureOverlaid(axis);
  const Totals totals(box, axis, m_gap);
  return Need{totals.fixed.natural + totals.springs * totals.spring.natural,
              totals.fixed.least + totals.springs * totals.spring.least} +
         box.Padding(axis);
}

void Stack::Arrange(LayoutBox& box, int axis) const {
  const Span room = box.Inner(axis);
  const float share = ShareOf(m_align)[axis];
  if (axis != m_axis) {
    for (LayoutBox& child : box.Flow()) child.PlaceIn(room, axis, share);
    return;
  }

  const Totals totals(box, axis, m_gap);
  const float give = totals.fixed.natural - totals.fixed.least;
  // Positive when the room is too small even with the stretching children at their least. With a
  // fixed need of 100 that can give way to 60, no springs and a room of 80, `give` is 40, `lack`
  // is 20 and every fixed child goes half of its way.
  const float lack = totals.fixed.natural + totals.springs * totals.spring.least - room.length;
  const float squeeze = give > 0 ? Math::Clamp01(lack / give) : 0;
  const float fixed = totals.fixed.natural - give * squeeze;
  const float spring = totals.springs > 0 ? std::max(0.f, room.length - fixed) / totals.springs : 0;
  const float total = fixed + spring * totals.springs;
  // Children that overflow even at their least make this difference negative, and the alignment
  // then decides on which side they stick out.
  const float start = room.start + (room.length - total) * share;

  float used = 0;
  for (LayoutBox& child : box.Flow()) {
    const Need need = child.NeedWithMargin(axis);
    const float length = child.Stretches(axis) ? spring : Math::Lerp(need.natural, need.least, squeeze);
    // A column runs downward, against its axis.
    child.PlaceIn({axis == 0 ? start + used : start + total - used - length, length}, axis, 0.5f);
    used += length + m_gap;
  }
}
