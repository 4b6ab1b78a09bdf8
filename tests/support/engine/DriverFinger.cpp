// The part of the driver that sees the screen and touches it.

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/layout/ContentBounds.h"
#include "support/engine/Driver.h"

namespace {

constexpr float kPatience = 3;     // seconds that a player waits for a button to arrive
constexpr float kStillEnough = 3;  // pixels a frame

// Walks the tree depth first, parents before children. A matching name uses up its part of the
// path for all that lies below: under PanelPopupPrize, "PanelPopupPrize/btnOk" becomes "btnOk".
// Other objects hand the path on unchanged, which is what allows any depth between two names. An
// inactive object ends the search of its whole subtree, but a parked one is only left out itself.
void AddMatches(SceneObject& object, std::string_view path, std::vector<SceneObject*>& matches) {
  if (!object.IsActiveInHierarchy()) return;
  if (std::string_view rest = path; Text::TakeUntil(rest, '/') == object.name) {
    if (!rest.empty()) {
      path = rest;
    } else if (!UIRoot::IsParked(object)) {
      matches.push_back(&object);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) AddMatches(object.Child(i), path, matches);
}

std::vector<SceneObject*> Matches(std::string_view path) {
  std::vector<SceneObject*> matches;
  for (SceneObject* top : Scenes::TopObjects()) AddMatches(*top, path, matches);
  return matches;
}

// In screen pixels. A widget's own rectangle comes first, then the bounds of the content, then a
// default Rect when there is neither.
Vec2 MiddleOf(const SceneObject& object) {
  const Widget* widget = object.GetComponent<Widget>();
  const Rect rect = widget ? widget->LocalRect() : ContentBounds(object).value_or(Rect());
  return UIRoot::LocalToScreen(object, rect.Center());
}

// A finger on its middle presses the object, a part of it, or the button of which it is a part.
bool IsWithinReach(const SceneObject& object) {
  const TouchArea* hit = TouchArea::At(MiddleOf(object));
  return hit && (hit->Node().IsWithin(object) || hit == object.GetComponentInParent<TouchArea>());
}

// Tries the matches in turn, so a covered object does not stand in the way of a reachable one with
// the same path. Shown, by contrast, takes the first match whether or not a finger can get to it.
SceneObject* FindWithinReach(std::string_view path) {
  const std::vector<SceneObject*> matches = Matches(path);
  const auto found = std::ranges::find_if(matches, [](const SceneObject* match) { return IsWithinReach(*match); });
  return found == matches.end() ? nullptr : *found;
}

// With several matches it explains only the first.
std::string WhyOutOfReach(std::string_view path) {
  const std::vector<SceneObject*> matches = Matches(path);
  if (matches.empty()) return "it is not shown";
  const TouchArea* hit = TouchArea::At(MiddleOf(*matches.front()));
  return hit ? "the finger lands on " + hit->Node().Path() : "it is off screen or takes no touches";
}

template <class T>
T& PartOf(SceneObject& object) {
  T* part = object.GetComponentInChildren<T>();
  if (!part) throw std::runtime_error(Format("{0} shows no {1}", object.Path(), TypeName<T>()));
  return *part;
}

}  // namespace

bool Driver::IsShown(std::string_view path) const { return !Matches(path).empty(); }
bool Driver::CanTap(std::string_view path) const { return FindWithinReach(path) != nullptr; }

SceneObject& Driver::Shown(std::string_view path) const {
  const std::vector<SceneObject*> matches = Matches(path);
  if (matches.empty()) throw std::runtime_error(Format("{0} is not shown", path));
  return *matches.front();
}

std::string Driver::TextOf(std::string_view path) const { return PartOf<Label>(Shown(path)).GetText(); }
std::string Driver::SpriteOf(std::string_view path) const { return PartOf<Sprite>(Shown(path)).SpriteName(); }
Vec2 Driver::PointOf(std::string_view path) const { return MiddleOf(Shown(path)); }

SceneObject& Driver::WaitFor(std::string_view path, float seconds) {
  if (RunUntil([&] { return IsShown(path); }, seconds)) return Shown(path);
  throw std::runtime_error(Format("{0} did not show within {1} s", path, seconds));
}

void Driver::WaitUntilGone(std::string_view path, float seconds) {
  if (RunUntil([&] { return !IsShown(path); }, seconds)) return;
  throw std::runtime_error(Format("{0} still shows after {1} s", path, seconds));
}

// Waits until the object can be touched and has moved less than kStillEnough since the last check.
// With middles at x = 100, 140 and 142 the distances are infinite, 40 and 2, so the third check
// ends the wait and gives 142.
Vec2 Driver::Reach(std::string_view path) {
  Vec2 point(kInfinity);
  const auto isThereAndStill = [&] {
    const SceneObject* object = FindWithinReach(path);
    // Infinity marks "no earlier place": the first sighting is never taken as still, and an object
    // that drops out of reach has to settle anew.
    const Vec2 before = std::exchange(point, object ? MiddleOf(*object) : Vec2(kInfinity));
    return object && glm::distance(before, point) < kStillEnough;
  };
  // An object that is still moving when patience runs out is pressed all the same, at its latest
  // place, provided it is within reach.
  if (RunUntil(isThereAndStill, kPatience) || CanTap(path)) return point;
  throw std::runtime_error(Format("Cannot tap {0}: {1}", path, WhyOutOfReach(path)));
}

void Driver::Tap(std::string_view path) { TapAt(Reach(path)); }

void Driver::TapAt(Vec2 point, int finger) {
  PressAt(point, finger);
  Release(finger);
}

void Driver::Hold(std::string_view path, float seconds) {
  PressAt(Reach(path));
  Run(seconds);
  Release();
}

// Starts from the middle of the first match at once, without the wait and the hit test that Reach
// does for Tap and Hold.
void Driver::Drag(std::string_view path, Vec2 distance, float seconds) {
  const Vec2 start = PointOf(path);
  PressAt(start);
  MoveTo(start + distance, seconds);
  Release();
}

void Driver::PressAt(Vec2 point, int finger) {
  // Has to precede the press, which may close the panel that the album still wants to take.
  m_album.BeforeTouch();
  Input::Press(finger, m_fingers[finger] = point);
  Step();
}

void Driver::MoveTo(Vec2 point, float seconds, int finger) {
  // A copy, because the loop overwrites the stored place while it still measures from the start.
  const Vec2 start = m_fingers[finger];
  // At least one frame, so zero seconds is a single jump. Over four frames, a move of 100 pixels
  // passes 25, 50 and 75, and the last share is exactly 1, which ends it on the point.
  const int frames = std::max(1, Math::RoundToInt(seconds * Time::kStepsPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Move(finger, m_fingers[finger] = Math::Lerp(start, point, static_cast<float>(frame) / frames));
    Step();
  }
}

void Driver::Release(int finger) {
  Input::Release(finger);
  Step();
}

void Driver::PressBack() {
  m_album.BeforeTouch();
  Input::PressBack();
  Step();
}

void Driver::TakePicture(std::string_view name) { m_album.Take(name); }
