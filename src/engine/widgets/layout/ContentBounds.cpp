/*
 * Walks down from an object, multiplying the matrices below it, and joins the rectangles found.
 * The object's own matrix and widget are left out.
 */
#include "engine/widgets/layout/ContentBounds.h"

#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetPanel.h"

namespace {

void AddChildren(const SceneObject& parent, const Mat4& parentMatrix, Bounds& bounds) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const SceneObject& child = parent.Child(i);
    const Widget* widget = child.GetComponent<Widget>();
    // Passes over the whole branch, not just this one object.
    if (!child.IsActiveSelf() || (widget && widget->IsFloating())) continue;

    const auto* panel = dynamic_cast<const WidgetPanel*>(widget);
    const bool clips = panel && panel->Clips();
    // A clipping panel counts with its clip rectangle and hides what is below it; another panel
    // counts through its children alone.
    const Rect rect = clips ? panel->ClipRect() : widget && !panel ? widget->LocalRect() : Rect();
    const Mat4 matrix = parentMatrix * child.LocalMatrix();
    // Objects without a rectangle must not draw the bounds to their origin.
    if (rect.Size() != Vec2(0)) bounds.Add(Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(matrix));
    if (!clips) AddChildren(child, matrix, bounds);
  }
}

}  // namespace

std::optional<Rect> ContentBounds(const SceneObject& object) {
  if (UIRoot* root = UIRoot::Of(object)) root->UpdateLayout();
  Bounds bounds;
  AddChildren(object, Mat4(1), bounds);
  return bounds.IsEmpty() ? std::nullopt : std::optional(Rect::Between(bounds.min, bounds.max));
}
