#include "shell/ui/lists/ShortListFit.h"

#include "engine/widgets/Widget.h"

namespace ShortListFit {

void Stretch(Widget& frame, Widget& list) {
  frame.SetStretch(Widget::Stretch::Y);
  list.SetStretch(Widget::Stretch::Y);
  list.SetHeight(0);
}

void Fit(Widget& frame, Widget& list, float need) {
  Stretch(frame, list);
  // A popup that is not laid out yet has no room to compare with; it stands short until the list is fitted again.
  if (const float room = list.Height(); room > 0 && need >= room) return;
  frame.SetStretch(Widget::Stretch::None);
  list.SetStretch(Widget::Stretch::None);
  list.SetHeight(need);
}

}  // namespace ShortListFit
