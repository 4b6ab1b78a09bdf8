/*
 * Chooses the child on which a scroll view comes to rest, and springs the view there. While
 * enabled, it is registered with the ScrollView found through its parents. Requests pick a child
 * with Nearest and end in CenterOn; without a view they do nothing.
 */
#include "engine/widgets/CenterOnChild.h"

#include <cmath>

#include "engine/widgets/ScrollView.h"

namespace {

constexpr float kFlick = 120;  // a glide longer than this asks for the next child
constexpr float kApart = 1;

}  // namespace

ScrollView* CenterOnChild::View() const { return Node().GetComponentInParent<ScrollView>(); }

void CenterOnChild::OnEnable() {
  if (ScrollView* view = View()) {
    view->centering = this;
    view->stopped += {this, &CenterOnChild::OnViewStopped};
  }
}

void CenterOnChild::OnStart() {
  // A child chosen before the start is kept.
  if (!m_centered) Recenter();
}

void CenterOnChild::OnDisable() {
  if (ScrollView* view = View()) {
    view->centering = nullptr;
    view->stopped -= {this, &CenterOnChild::OnViewStopped};
  }
}

float CenterOnChild::FromMiddle(const SceneObject& child) const {
  const ScrollView& view = *View();
  // The window's centre as seen from the child, negated: a centre at -50 means that the child lies
  // at 50. A view must exist, which the public methods check first.
  return -view.WindowIn(child).Center()[view.Axis()];
}

// Of the children that lie between `low` and `high` from the middle, the one nearest to `aim`.
SceneObject* CenterOnChild::Nearest(float aim, float low, float high) const {
  SceneObject* nearest = nullptr;
  float least = kInfinity;
  for (SceneObject* child : Node().Children()) {
    const float place = FromMiddle(*child);
    // Of two children equally near, the earlier one stays.
    if (!child->IsActiveSelf() || place < low || place > high || std::abs(place - aim) >= least) continue;
    nearest = child;
    least = std::abs(place - aim);
  }
  return nearest;
}

void CenterOnChild::CenterOn(SceneObject& child) {
  ScrollView* view = View();
  if (!view) return;
  view->SpringBy(Vec2(-FromMiddle(child)));
  m_centered = child;
  onCenter(child);
}

void CenterOnChild::CenterNear(Vec2 glide) {
  if (!View()) return;
  const float way = glide[View()->Axis()];
  // A long glide admits only children on the side of its sign: 200 looks at places from 0 upwards.
  // If none is there, the nearest on either side is taken.
  SceneObject* child = way > kFlick ? Nearest(0, 0, kInfinity) : way < -kFlick ? Nearest(0, -kInfinity, 0) : nullptr;
  if (!child) child = Nearest(0, -kInfinity, kInfinity);
  if (child) CenterOn(*child);
}

void CenterOnChild::CenterOnNext(Vec2 direction) {
  if (!View()) return;
  // While the view is still moving, the step counts from the child already chosen, so that quick
  // repeated calls each go one further.
  const float from = View()->IsMoving() && m_centered ? FromMiddle(*m_centered) : 0;
  // kApart keeps the child at `from` itself from being found again.
  SceneObject* next = direction[View()->Axis()] > 0 ? Nearest(from, from + kApart, kInfinity)
                                                    : Nearest(from, -kInfinity, from - kApart);
  if (next) CenterOn(*next);
}
