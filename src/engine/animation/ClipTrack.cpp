/*
 * Finds the object a track drives, works out the channel's value at a given time and writes it to
 * that object. Apply is the way in for a pose: it checks the track's span, gets the value from
 * ValueAt, and sets it directly, through RestPose for the relative channels, or through Tintable
 * for colour, alpha and fill.
 */
#include "engine/animation/ClipTrack.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/animation/RestPose.h"
#include "engine/animation/Tintable.h"

namespace {

// Breadth first, so that a name inside some nested template never hides a child's.
SceneObject* FindNearest(const SceneObject& root, std::string_view name) {
  std::vector<SceneObject*> waiting = root.Children();
  // By index, because the list grows while it is walked.
  for (size_t next = 0; next < waiting.size(); ++next) {
    SceneObject* const object = waiting[next];
    if (object->name == name) return object;
    for (SceneObject* child : object->Children()) waiting.push_back(child);
  }
  return nullptr;
}

void Tint(Tintable& target, ClipTrack::Channel channel, Vec4 value) {
  // Eases such as Back and Elastic overshoot, which would take a colour or a fill out of its
  // range.
  value = glm::clamp(value, 0.f, 1.f);
  if (channel == ClipTrack::Channel::Color) target.SetColor({value.r, value.g, value.b, value.a});
  if (channel == ClipTrack::Channel::Alpha) target.SetAlpha(value.x);
  if (channel == ClipTrack::Channel::Fill) target.SetFillAmount(value.x);
}

}  // namespace

SceneObject* ClipTrack::FindTarget(SceneObject& player) const {
  SceneObject* target = &player;
  // Each name is sought at any depth below the object found before it, so a path may leave out
  // levels in between.
  for (std::string_view rest = node; target && !rest.empty();)
    target = FindNearest(*target, Text::TakeUntil(rest, '.'));
  return target;
}

bool ClipTrack::NeedsTintable() const {
  return channel == Channel::Color || channel == Channel::Alpha || channel == Channel::Fill;
}

Vec4 ClipTrack::ValueAt(float time) const {
  // The first key later than `time`. It is strictly later than the one before it, so the division
  // below is never by zero, and two keys at one time make a jump.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.end()) return keys.back().value;
  // Before its first key an object is in the opposite state: one switched on at 1 is hidden until
  // then.
  if (next == keys.begin()) return channel == Channel::Active ? 1.f - next->value : next->value;
  const Key& last = *std::prev(next);
  // From 0 at time 0 to 10 at time 2, linear, time 0.5 gives a share of 0.25 and so 2.5.
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void ClipTrack::Apply(float time, SceneObject& target) const {
  // The end is exclusive, so at the moment of a handover only the later track applies.
  if (time < from || time >= until) return;
  const Vec4 value = ValueAt(time);
  switch (channel) {
    case Channel::At:
      return target.SetLocalPosition({value.x, value.y, std::isnan(value.z) ? target.LocalPosition().z : value.z});
    case Channel::Rotation: return target.SetLocalEulerAngles(value);
    case Channel::Scale: return target.SetLocalScale(value);
    case Channel::Move: return target.GetOrAddComponent<RestPose>().Move(value);
    case Channel::Turn: return target.GetOrAddComponent<RestPose>().Turn(Math::Euler(value));
    case Channel::Grow: return target.GetOrAddComponent<RestPose>().Grow(value);
    case Channel::Active: return target.SetActive(value.x != 0);
    case Channel::Color:
    case Channel::Alpha:
    case Channel::Fill:
      if (Tintable* tintable = target.GetComponent<Tintable>()) Tint(*tintable, channel, value);
  }
}
