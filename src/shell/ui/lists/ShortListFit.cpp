#include "shell/ui/lists/ShortListFit.h"

#include "engine/scene/SceneObject.h"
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

void FillBelow(const Widget& list, Widget& foot, float need, float least) {
  const float rest = list.Height() - need;
  const bool isShown = need > 0 && rest >= least;
  if (foot.Node().IsActiveSelf() != isShown) foot.Node().SetActive(isShown);
  if (isShown && foot.Height() != rest) foot.SetHeight(rest);
}

}  // namespace ShortListFit
