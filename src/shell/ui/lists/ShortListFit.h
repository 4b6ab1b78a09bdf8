#pragma once

class Widget;

// A popup that stands as tall as the screen allows, for a long list, stands only as tall as a short list needs, so that
// three rows or an empty list do not sit over a tall band of bare paper. `frame` is the stretched popup and `list` the
// stretched widget of the list inside it.
namespace ShortListFit {

// As tall as the screen allows again, as the layout has it.
void Stretch(Widget& frame, Widget& list);
// The list as tall as `need`, and the popup with it, unless that is more than the screen allows. Before the popup is
// laid out, it takes the need as it is.
void Fit(Widget& frame, Widget& list, float need);
// For a list that keeps its height: below rows that need `need` of the stretched `list`, shows `foot` as tall as the
// rest, so that a few rows do not leave bare paper, when the rest is at least `least`; hidden otherwise and without
// rows.
void FillBelow(const Widget& list, Widget& foot, float need, float least);

}  // namespace ShortListFit
