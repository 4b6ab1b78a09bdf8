/*
 * Finds the area under a point of the screen and sends named messages up the object tree. Roots
 * are tried from front to back, and within a root the placements are walked from last to first. A
 * click runs its delegate before its message, which climbs from the area's own object until a
 * component takes it.
 */
#include "engine/widgets/TouchArea.h"

#include <ranges>

#include "base/Log.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetPanel.h"
#include "engine/widgets/drawing/Placement.h"
#include "engine/widgets/layout/ContentBounds.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace {

// The least side, in the area's own units, of the rectangle that a near miss is tested against.
constexpr float kFingerSize = 88;

bool Holds(const Placement& placement, const Rect& local, Vec2 point) {
  // The point is brought back into local space, where the rectangle is upright. An area scaled to
  // nothing has a determinant of 0 and no inverse, so it holds no point.
  const glm::mat2 axes(Vec2(placement.matrix[0]), Vec2(placement.matrix[1]));
  return glm::determinant(axes) != 0 && local.Contains(glm::inverse(axes) * (point - Vec2(placement.matrix[3])));
}

Rect GrownForFinger(const Rect& rect) {
  // An empty area stays empty; one of 40 by 100 grows to 88 by 100 around its centre.
  if (rect.width <= 0 || rect.height <= 0) return rect;
  const Vec2 half = glm::max(rect.Size(), kFingerSize) / 2.f;
  return Rect::Between(rect.Center() - half, rect.Center() + half);
}

// A near miss of a small area counts against what lies behind that area, but never against a neighbour.
TouchArea* TopmostAt(UIRoot& root, Vec2 point) {
  const std::vector<Placement> placements = Placement::Under(root, Placement::Buttons::AtRest);
  TouchArea* nearMiss = nullptr;
  // Infinitely far away, so the first near miss counts as closer.
  Vec2 nearMissCenter(kInfinity);
  for (const Placement& placement : placements | std::views::reverse) {
    if (!placement.area || !placement.clip.Contains(point)) continue;
    const Rect rect = placement.area->LocalRect();
    if (Holds(placement, rect, point)) {
      // Say a small area centred on x = 100 was narrowly missed at 130. A panel from 0 to 400
      // contains that centre, so the small area wins; a neighbour from 115 to 200 does not, so it
      // takes the touch itself.
      return nearMiss && Holds(placement, rect, nearMissCenter) ? nearMiss : placement.area;
    }
    const Vec2 center = placement.ToRoot(rect.Center());
    const bool isCloser = glm::distance(center, point) < glm::distance(nearMissCenter, point);
    if (isCloser && Holds(placement, GrownForFinger(rect), point)) {
      nearMiss = placement.area;
      nearMissCenter = center;
    }
  }
  return nearMiss;
}

}  // namespace

TouchArea& TouchArea::Of(SceneObject& object) { return object.GetOrAddComponent<TouchArea>(); }

TouchArea* TouchArea::At(Vec2 screenPoint) {
  const std::vector<UIRoot*> roots = UIRoot::All();
  for (UIRoot* root : roots | std::views::reverse) {
    if (TouchArea* area = TopmostAt(*root, root->FromScreen(screenPoint))) return area;
  }
  return nullptr;
}

Vec2 TouchArea::TouchPosition() { return TouchRouter::Current().Position(); }

Rect TouchArea::LocalRect() const {
  const Widget* widget = GetComponent<Widget>();
  if (const auto* panel = dynamic_cast<const WidgetPanel*>(widget)) return panel->ClipRect();
  return widget ? widget->LocalRect() : ContentBounds(Node()).value_or(Rect());
}

void TouchArea::OnClick() {
  onClick(Node());
  SendUpward(click);
}

void TouchArea::SendUpward(std::string_view method) {
  // The delegate that OnClick runs first may have destroyed this object.
  if (method.empty() || !IsAlive()) return;
  const std::any sender = &Node();
  NamedCall call(method, sender);
  for (const SceneObject* object = &Node(); object; object = object->Parent()) {
    // The size is read again at each step, since a receiver may change the list.
    for (size_t i = 0; i < object->Components().size(); ++i) {
      object->Components()[i]->Receive(call);
      if (call.WasTaken()) return;
    }
  }
  Log::Error(Node().Path() + ": nothing takes the message " + std::string(method));
}
