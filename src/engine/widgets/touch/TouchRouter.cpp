/*
 * Routes each frame's touches and wheel turns to the TouchListener components on the object under
 * them. A finger's state lives in m_fingers from Began until Ended or Canceled, and the object it
 * pressed goes on hearing its drags and its end wherever the finger moves. The scroll view around
 * that object is driven alongside, unless a listener keeps the drags. Route sets the shared
 * m_position first, because Press, Move and Release read the touch's place from there.
 */
#include "engine/widgets/touch/TouchRouter.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"

namespace {

constexpr float kDragThreshold = 14;  // in screen pixels

const FrameTask kTask(FrameTask::WidgetInput, [] { TouchRouter::Current().Step(); });

SceneObject* ObjectAt(Vec2 point) {
  const TouchArea* area = TouchArea::At(point);
  return area ? &area->Node() : nullptr;
}

// Even a listener that was hidden or disabled meanwhile hears the end of its press.
template <class... Args>
void Tell(const Ref<SceneObject>& object, void (TouchListener::*event)(Args...), Args... args) {
  // The object and the component count are read again on each pass, since a handler may change
  // either.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    if (auto* listener = dynamic_cast<TouchListener*>(object->Components()[i].get())) {
      Engine::Guarded("a touch", [&] { (listener->*event)(args...); });
    }
  }
}

bool KeepsDrags(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
    const auto* listener = dynamic_cast<const TouchListener*>(component.get());
    return listener && component->IsEnabled() && listener->KeepsDrags();
  });
}

// A disabled scroll view counts as none, and no second look is taken further out.
ScrollView* ListAround(const SceneObject* object) {
  ScrollView* list = object ? object->GetComponentInParent<ScrollView>() : nullptr;
  return list && list->IsEnabled() ? list : nullptr;
}

}  // namespace

TouchRouter& TouchRouter::Current() { return PerRun<TouchRouter>(); }

bool TouchRouter::IsPressing(const SceneObject& object) const {
  return std::ranges::any_of(m_fingers | std::views::values,
                             [&](const Finger& finger) { return finger.pressed && finger.pressed->IsWithin(object); });
}

void TouchRouter::Step() {
  for (const Touch& touch : Input::Touches()) Route(touch);
  if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

void TouchRouter::Route(const Touch& touch) {
  m_position = touch.position;
  // Began replaces whatever state the finger id still had.
  if (touch.phase == TouchPhase::Began) return Press(m_fingers[touch.fingerId] = {});

  const auto found = m_fingers.find(touch.fingerId);
  // A touch whose start was not routed here is ignored.
  if (found == m_fingers.end()) return;
  // Moving comes before releasing, so a finger that travels 20 pixels and lifts within one frame
  // is a drag by the time its click is judged.
  if (touch.position != found->second.last) Move(found->second);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    // The finger leaves the map before its listeners hear of the release, so IsPressing no longer
    // counts it inside their handlers.
    Release(m_fingers.extract(found).mapped(), touch.phase == TouchPhase::Ended);
  }
}

void TouchRouter::Press(Finger& finger) {
  finger.start = finger.last = m_position;
  finger.pressed = ObjectAt(m_position);
  if (ScrollView* list = ListAround(finger.pressed)) {
    // Must be read before the list is told of the press below.
    finger.mayClick = !list->IsFlying();  // that press only stops it
    // A list already held by another finger is not taken a second time.
    if (!list->IsPressed() && !KeepsDrags(*finger.pressed)) finger.list = list;
  }
  if (finger.list) finger.list->Press(true);
  Tell(finger.pressed, &TouchListener::OnPress, true);
}

void TouchRouter::Move(Finger& finger) {
  if (!finger.isDragging) {
    // Measured from the start, so slow movement adds up. `last` stays put until the threshold is
    // reached: from 100 to 110 nothing is sent, then at 116 the first OnDrag carries all 16
    // pixels.
    if (glm::distance(finger.start, m_position) < kDragThreshold) return;
    finger.isDragging = true;
    // A list that can move costs the click even when a listener keeps the drags. Without one, a
    // drag may still end in a click on the pressed object.
    if (const ScrollView* list = ListAround(finger.pressed); list && list->CanMove()) {
      finger.mayClick = false;
      Tell(finger.pressed, &TouchListener::OnClickLost);
    }
  }
  if (finger.list) finger.list->Drag();
  Tell(finger.pressed, &TouchListener::OnDrag, m_position - std::exchange(finger.last, m_position));

  SceneObject* under = ObjectAt(m_position);
  if (under == finger.hovered.Get()) return;
  // `hovered` starts empty, so the first drag sends OnDragOver without an OnDragOut, even over the
  // pressed object itself.
  const Ref<SceneObject> left = std::exchange(finger.hovered, under);
  Tell(left, &TouchListener::OnDragOut);
  Tell(finger.hovered, &TouchListener::OnDragOver);
}

void TouchRouter::Release(const Finger& finger, bool isLifted) {
  // A still finger clicks what it pressed, even if that has slid away since; but not once it is hidden or covered.
  const auto isStillOnIt = [&] {
    SceneObject* under = ObjectAt(m_position);
    if (under == finger.pressed.Get()) return true;
    const TouchArea* area = finger.pressed->GetComponent<TouchArea>();
    return !finger.isDragging && !under && area && area->IsActiveAndEnabled();
  };
  // Decided before anyone hears of the release, because their handlers may move or hide the
  // object. A canceled touch ends the press but never clicks.
  const bool isClick = isLifted && finger.mayClick && finger.pressed && isStillOnIt();
  if (finger.list) finger.list->Press(false);
  Tell(finger.pressed, &TouchListener::OnPress, false);
  if (isClick) Tell(finger.pressed, &TouchListener::OnClick);
}

void TouchRouter::TurnWheel(float notches) {
  const Ref<SceneObject> under = ObjectAt(Input::MousePosition());
  if (ScrollView* list = ListAround(under); list && !KeepsDrags(*under)) list->Scroll(notches);
  Tell(under, &TouchListener::OnScroll, notches);
}
