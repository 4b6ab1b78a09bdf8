/*
 * Scrolls by moving its own node and shifting the clip window the opposite way, so the window
 * stays put while the content passes under it. Drags, the wheel, the bar, coasting and springing
 * all end in one move method, which also updates the bar and tells listeners. A press feeds a
 * smoothed speed, and its release hands over to centering, to a return within bounds or to
 * coasting. The late update advances at most one of spring and coast per frame, and adapts to
 * layout changes only at rest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/layout/ContentBounds.h"
#include "engine/widgets/layout/LayoutBox.h"

namespace {

// Distances are in UI units; rates are for one frame.
constexpr float kNear = 0.1f;
constexpr float kSlowest = 0.2f;
constexpr float kFlyingSpeed = 5;
constexpr float kFingerSmoothing = 0.45f;
constexpr float kSpeedKept = 0.955f;
constexpr float kSpeedKeptBeyondEnd = 0.5f;
constexpr float kSpringRate = 0.2f;
constexpr float kRubberLength = 120;  // pulled this far beyond its end, the content follows at a quarter of the speed
constexpr float kWheelStep = 140;

}  // namespace

ScrollView::ScrollView() { m_clip = true; }

void ScrollView::OnCreate() {
  TouchArea::Of(Node());
  if (ScrollBar* bar = Bar()) bar->changed += {this, &ScrollView::OnBarMoved};
}

void ScrollView::OnDisable() {
  // Finishes a spring at once, so the content is not left halfway. This has to come before
  // StopMotion, which drops the goal.
  if (m_springGoal) MoveRelative(Along(*m_springGoal - Position()));
  StopMotion();
  m_isPressed = m_isDragging = false;
  WidgetPanel::OnDisable();
}

Need ScrollView::Measure(const LayoutBox& box, int axis) const {
  // The content's length must not stretch the window along the way it scrolls; only the other axis
  // follows the content.
  return axis == Axis() ? Need() : box.MeasureOverlaid(axis);
}

ScrollBar* ScrollView::Bar() const { return movement == Movement::Vertical ? verticalScrollBar : horizontalScrollBar; }
Vec2 ScrollView::Along(float distance) const { return Axis() == 0 ? Vec2(distance, 0) : Vec2(0, distance); }
bool ScrollView::IsFlying() const { return !m_isPressed && std::abs(m_velocity) > kFlyingSpeed; }

std::optional<Rect> ScrollView::Content() const {
  const std::optional<Rect> bounds = ContentBounds(Node());
  if (!bounds) return std::nullopt;
  return Rect::Between(bounds->Min() - Padding().low, bounds->Max() + Padding().high);
}

Rect ScrollView::WindowIn(const SceneObject& content) const {
  Rect window = ClipRect();
  // Takes off the offset of each object from the content up to this node, which brings the window
  // into the content's own space. Only offsets count, not rotation or scale.
  for (const SceneObject* object = &content; object && object != &Node(); object = object->Parent()) {
    const Vec2 offset = Vec2(object->LocalPosition()) + object->LayoutOrigin();
    window.x -= offset.x;
    window.y -= offset.y;
  }
  return window;
}

bool ScrollView::CanMove() const {
  if (!disableDragIfFits) return true;
  const std::optional<Rect> content = Content();
  return content && content->Size()[Axis()] > Size()[Axis()] + kNear;
}

// The move that would bring the content back within bounds, had it been moved by `shift`.
float ScrollView::WayBackFrom(float shift) const {
  const std::optional<Rect> content = Content();
  if (!content) return 0;
  const Rect view = ClipRect();
  const float toLowEnd = (view.Min() - content->Min())[Axis()] - shift;
  const float toHighEnd = (view.Max() - content->Max())[Axis()] - shift;
  const bool fits = toHighEnd >= toLowEnd;
  // Content longer than the view may lie anywhere between its two ends. With a view from 0 to 100
  // and content from -250 to 50, the moves allowed are 50 to 250, so the way back is 50. Content
  // that fits has one right place, set by the pivot.
  const float way =
      fits ? Math::Lerp(toLowEnd, toHighEnd, ShareOf(contentPivot)[Axis()]) : std::clamp(0.f, toHighEnd, toLowEnd);
  return std::abs(way) < kNear ? 0 : way;
}

// Measured in the window's space, which does not scroll.
float ScrollView::FingerPosition() const {
  return (UIRoot::ScreenToLocal(Node(), TouchArea::TouchPosition()) - ClipOffset())[Axis()];
}

// Each call moves the mark on, so no travel is counted twice. Press sets the first mark.
float ScrollView::TakeFingerTravel() {
  const float position = FingerPosition();
  return position - std::exchange(m_finger, position);
}

void ScrollView::Press(bool isPressed) {
  if (isPressed) {
    if (!IsActiveAndEnabled() || !CanMove()) return;
    StopMotion();
    m_isPressed = true;
    m_finger = FingerPosition();
    m_draggedThisFrame = 0;
  } else if (std::exchange(m_isPressed, false)) {
    if (dragEffect == DragEffect::None) m_velocity = 0;
    if (std::exchange(m_isDragging, false)) dragFinished();
    // Comes last, as it uses the speed that the drag left behind.
    Settle();
  }
}

void ScrollView::Drag() {
  if (!m_isPressed) return;
  if (!std::exchange(m_isDragging, true)) dragStarted();
  const float distance = TakeFingerTravel();
  MoveRelative(Along(distance));
  m_draggedThisFrame += distance;

  // Only now can it be told whether the end was passed: a recycling list makes more content as it moves.
  if (const float wayBack = IsRestricted() ? WayBackFrom(0) : 0; wayBack * distance < 0) {
    // Only a drag away from the bounds is resisted, and only for the part beyond the end. A drag
    // of 10 that ends 120 beyond has a give of 0.25, so 7.5 is pulled back and 2.5 remains. Other
    // effects have no give, and the end holds firm.
    const float give = dragEffect == DragEffect::MomentumAndSpring ? 0.5f / (1 + std::abs(wayBack) / kRubberLength) : 0;
    const float pull = std::copysign(std::min(std::abs(wayBack), std::abs(distance)) * (1 - give), wayBack);
    MoveRelative(Along(pull));
    // Counts the pull too, so the release speed matches how the content really moved.
    m_draggedThisFrame += pull;
  }
}

void ScrollView::Scroll(float notches) {
  if (!IsActiveAndEnabled() || m_isPressed || !CanMove()) return;
  // The wheel turned towards the player goes on: down a vertical list, to the right in a horizontal one.
  const float step = notches * (movement == Movement::Vertical ? -kWheelStep : kWheelStep);
  if (centering) return centering->CenterOnNext(Along(-step));
  // Starts from the goal of a running spring, so quick notches add up: with 100 still to go,
  // another 140 makes 240. If that would pass the end by 60, the way back of -60 leaves 180.
  const float distance = m_springGoal.value_or(Position()) - Position() + step;
  SpringBy(Along(distance + (IsRestricted() ? WayBackFrom(distance) : 0)));
}

void ScrollView::MoveRelative(Vec2 distance) {
  // From now on FollowContent no longer puts the content at its starting place.
  m_wasPlaced = true;
  Node().SetLocalPosition(Node().LocalPosition() + Node().LocalRotation() * (Vec3(distance, 0) * Node().LocalScale()));
  // The opposite shift keeps the window still on the screen while the node moves.
  SetClipOffset(ClipOffset() - distance);
  UpdateScrollbars();
  moved();
}

void ScrollView::SpringBy(Vec2 distance) {
  m_wasPlaced = true;
  m_velocity = 0;
  m_springGoal = Position() + distance[Axis()];
}

void ScrollView::ResetPosition() {
  StopMotion();
  const std::optional<Rect> content = Content();
  // With nothing to align, this brings the clip offset back to zero.
  if (!content) return MoveRelative(ClipOffset());
  const Vec2 share = ShareOf(contentPivot);
  const Rect view = ClipRect();
  // Puts the pivot's point of the content on the same point of the view: low ends together for a
  // share of 0, middles for 0.5.
  MoveRelative(Along((view.Min() + view.Size() * share - content->Min() - content->Size() * share)[Axis()]));
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const float wayBack = WayBackFrom(0);
  if (wayBack == 0) return false;
  StopMotion();
  instant ? MoveRelative(Along(wayBack)) : SpringBy(Along(wayBack));
  return true;
}

void ScrollView::StopMotion() {
  m_velocity = 0;
  m_springGoal.reset();
}

void ScrollView::UpdateScrollbars() {
  ScrollBar* bar = Bar();
  if (!bar) return;
  const Rect view = ClipRect();
  const Rect content = Content().value_or(view);
  const float travel = (content.Size() - view.Size())[Axis()];
  const float gone = movement == Movement::Vertical ? content.Max().y - view.Max().y : view.x - content.x;
  // A view of 100 on content of 300 has a travel of 200 and a bar size of a third. Beyond an end
  // the quotient leaves 0 to 1, and Show clamps it. Content that fits reports a full bar, which
  // fades out.
  travel > kNear ? bar->Show(gone / travel, view.Size()[Axis()] / content.Size()[Axis()]) : bar->Show(0, 1);
}

void ScrollView::OnBarMoved(float value) {
  const Rect view = ClipRect();
  const Rect content = Content().value_or(view);
  const float travel = (content.Size() - view.Size())[Axis()];
  if (travel <= 0) return;
  StopMotion();
  // A vertical bar counts from the top, the content from its low end. With a travel of 200, a
  // value of 0.25 puts the content's low end 150 below the view's.
  const float fromLowEnd = travel * (movement == Movement::Vertical ? 1 - value : value);
  MoveRelative(Along((view.Min() - content.Min())[Axis()] - fromLowEnd));
}

void ScrollView::OnLateUpdate() {
  // Noted before the step, so that stopped is raised in the frame in which the motion ends.
  const bool wasMoving = IsMoving();
  if (m_isPressed) {
    // A finger held still adds 0, so the speed fades: 20 becomes 11, then about 6. A release after
    // a pause therefore hardly throws the content.
    m_velocity += (std::exchange(m_draggedThisFrame, 0) - m_velocity) * kFingerSmoothing;
    if (m_springGoal) Spring();  // a carousel turns while the finger is still down
  } else if (IsMoving()) {
    m_springGoal ? Spring() : Coast();
  } else if (m_seenLayout != WidgetChanges::Current().layout) {
    FollowContent();
    // Read again after following, so layout changes caused by that very move do not start another
    // round.
    m_seenLayout = WidgetChanges::Current().layout;
  }
  if (wasMoving && !IsMoving() && !m_isDragging) stopped();
}

void ScrollView::Settle() {
  if (centering) {
    // The sum of a speed that shrinks by the same factor each frame, about 21 times the speed: 10
    // units a frame glide some 212. Centering then picks a child near where the throw would end,
    // unless a spring already has a goal.
    const float glide = m_velocity * kSpeedKept / (1 - kSpeedKept);
    if (!m_springGoal) centering->CenterNear(Along(-glide));
  } else if (IsRestricted()) {
    RestrictWithinBounds(dragEffect == DragEffect::None);
  }
}

void ScrollView::Coast() {
  MoveRelative(Along(m_velocity));
  const bool isBeyondEnd = IsRestricted() && WayBackFrom(0) != 0;
  // Beyond the end half the speed is lost each frame, so a throw overshoots briefly. Once it is
  // below 5 units a frame, a spring brings the content back; without bounce it returns at once.
  m_velocity *= isBeyondEnd ? kSpeedKeptBeyondEnd : kSpeedKept;
  if (std::abs(m_velocity) < kSlowest) m_velocity = 0;
  const bool bounces = dragEffect == DragEffect::MomentumAndSpring;
  if (isBeyondEnd && (!bounces || std::abs(m_velocity) < kFlyingSpeed)) RestrictWithinBounds(!bounces);
}

void ScrollView::Spring() {
  const float rest = *m_springGoal - Position();
  // Each frame covers a fifth of the rest: of 100, first 20, then 16. That alone would never
  // arrive, so a rest below 0.5 is covered in one step.
  const bool arrives = std::abs(rest * kSpringRate) < kNear;
  // Cleared before the move, so a goal that a listener of moved sets is kept.
  if (arrives) m_springGoal.reset();
  MoveRelative(Along(arrives ? rest : rest * kSpringRate));
}

// The content or the window may have changed size.
void ScrollView::FollowContent() {
  // Waits for the first content, and leaves the place alone if something has already moved the
  // view or if centering looks after it.
  if (!m_wasPlaced && !centering && Content()) ResetPosition();
  if (IsRestricted()) RestrictWithinBounds(/*instant=*/true);
  UpdateScrollbars();
}
