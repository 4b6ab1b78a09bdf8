/*
 * Turns the objects below a root into a flat list of placements, sorted from back to front. A walk
 * goes down the tree with a `Placement` passed by value: an object's matrix and components change
 * it, and its children start from the result. Given a `Kept`, the walk also writes a new record,
 * and copies from the last one the parts whose version, parent and inherited state are as before.
 * The last record is read during the whole walk, so it must not be replaced until the walk has
 * ended.
 */
#include "engine/widgets/drawing/Placement.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetPanel.h"

namespace {

using Kept = Placement::Kept;

// What a walk hands down from an object to its children.
bool IsSameAbove(const Placement& a, const Placement& b) {
  // The object, widget, area and renderer are left out, since `Visit` resets them for the next
  // object. A field that is newly handed down to children must be compared here too, or parts
  // taken over would keep its old value.
  return a.matrix == b.matrix && a.tint == b.tint && a.clip == b.clip && a.isInClippingPanel == b.isInClippingPanel &&
         a.fadeRect == b.fadeRect && a.fadeWidth == b.fadeWidth && a.order == b.order;
}

// One pass over the tree, parents before their children, so that an object and what is below it
// fill one unbroken range of `visits`, of `states` and of `placements`. `TakeOver` copies such
// ranges whole.
class Walk {
 public:
  // `next` is null when no record is wanted. A last record made with the other choice of `buttons`
  // is ignored, and then each object is visited anew.
  Walk(Placement::Buttons buttons, Kept* next, const Kept* last)
      : m_buttons(buttons), m_next(next), m_last(last && last->buttons == buttons ? last : nullptr) {}

  // `lastParent` is the parent's visit in the last walk, if its children were visited with the same as now.
  void VisitChildren(const Placement& parent, uint32_t newParent, uint32_t lastParent, bool* isPlain) {
    for (int i = 0; i < parent.object->ChildCount(); ++i) {
      SceneObject& child = parent.object->Child(i);
      if (!child.IsActiveSelf()) continue;
      // A part that is taken over was plain, so `isPlain` needs no change for it.
      if (!TakeOver(child, newParent, lastParent)) Visit(child, parent, newParent, lastParent, isPlain);
    }
  }

  // In tree order; the callers sort.
  std::vector<Placement> placements;

 private:
  // The child's visit in the last walk: mostly the next one.
  const Kept::Visit* LastVisitOf(const SceneObject& object) {
    if (!m_last) return nullptr;
    // While the tree keeps its order the cursor already points at the object, and no lookup is
    // needed.
    if (m_cursor < m_last->visits.size() && m_last->visits[m_cursor].object == &object) {
      return &m_last->visits[m_cursor];
    }
    // The index is built at the first miss and serves for the rest of the walk.
    if (!m_isIndexed) {
      for (uint32_t i = 0; i < m_last->visits.size(); ++i) m_at.emplace(m_last->visits[i].object, i);
      m_isIndexed = true;
    }
    const auto found = m_at.find(&object);
    return found == m_at.end() ? nullptr : &m_last->visits[found->second];
  }

  // Copies the child's part of the last walk, if nothing in it or above it has changed since.
  bool TakeOver(const SceneObject& child, uint32_t newParent, uint32_t lastParent) {
    if (lastParent == Kept::kNone) return false;
    const Kept::Visit* visit = LastVisitOf(child);
    // The panel count is compared because it is part of the order stored in the placements: one
    // more panel earlier in the tree changes the numbers of those after it.
    if (!visit || !visit->isPlain || visit->parent != lastParent || visit->tree != child.TreeVersion() ||
        visit->panels != m_panels) {
      return false;
    }
    const auto first = static_cast<uint32_t>(visit - m_last->visits.data());
    // The shifts are unsigned and may wrap when the part moves towards the front, and adding them
    // wraps back. With 7 visits written and `first` at 10, an `end` of 14 becomes 11.
    const auto visits = static_cast<uint32_t>(m_next->visits.size()) - first;
    const uint32_t statesShift = static_cast<uint32_t>(m_next->states.size()) - StatesBegin(*visit);
    const uint32_t placementsShift = static_cast<uint32_t>(placements.size()) - visit->firstPlacement;
    for (uint32_t i = first; i < visit->end; ++i) {
      Kept::Visit copy = m_last->visits[i];
      // The topmost visit gets the new parent's index; those below it have parents inside the
      // copied range, which move along with it.
      copy.parent = i == first ? newParent : copy.parent + visits;
      copy.end += visits;
      if (copy.state != Kept::kNone) copy.state += statesShift;
      copy.statesEnd += statesShift;
      copy.firstPlacement += placementsShift;
      copy.placementsEnd += placementsShift;
      m_next->visits.push_back(copy);
    }
    m_next->states.insert(m_next->states.end(), m_last->states.begin() + StatesBegin(*visit),
                          m_last->states.begin() + visit->statesEnd);
    for (uint32_t i = visit->firstPlacement; i < visit->placementsEnd; ++i) {
      placements.emplace_back(m_last->placements[i]).isAsBefore = true;
    }
    // Skips the copied part, so that the cursor stands at what followed it in the last walk.
    m_cursor = visit->end;
    return true;
  }

  // `here` comes in as the parent's state and is a copy, so changes reach this object and those
  // below it, but not its siblings.
  void Visit(SceneObject& object, Placement here, uint32_t newParent, uint32_t lastParent, bool* isParentPlain) {
    const Kept::Visit* last = nullptr;
    uint32_t self = Kept::kNone;
    if (m_next) {
      last = LastVisitOf(object);
      // The visit after an object's own is that of its first child, if it had one.
      if (last) m_cursor = static_cast<uint32_t>(last - m_last->visits.data()) + 1;
      self = static_cast<uint32_t>(m_next->visits.size());
      // Pushed before the children, to hold the place in tree order; the ends of its ranges are
      // filled in once they have been visited.
      m_next->visits.push_back({.object = &object,
                                .tree = object.TreeVersion(),
                                .parent = newParent,
                                .state = Kept::kNone,
                                .statesEnd = static_cast<uint32_t>(m_next->states.size()),
                                .firstPlacement = static_cast<uint32_t>(placements.size()),
                                .panels = m_panels});
    }
    here.object = &object;
    here.widget = nullptr;
    here.area = nullptr;
    here.renderer = nullptr;
    here.matrix *= object.LocalMatrix();
    bool isPlain = true;
    for (const std::unique_ptr<Component>& component : object.Components()) {
      if (component->IsAlive() && component->IsEnabled()) Take(*component, here, isPlain);
    }
    if (here.widget || here.area || here.renderer) placements.push_back(here);
    if (m_next) {
      // Its children were visited with the same as the last time: those that have not changed are taken over.
      const bool isSameAbove = last && last->parent == lastParent && last->state != Kept::kNone &&
                               IsSameAbove(here, m_last->states[last->state]);
      if (object.ChildCount() > 0) {
        // What the children start from is stored after the components have changed it, for the
        // next walk to compare with.
        m_next->visits[self].state = static_cast<uint32_t>(m_next->states.size());
        m_next->states.push_back(here);
      }
      VisitChildren(here, self, isSameAbove ? static_cast<uint32_t>(last - m_last->visits.data()) : Kept::kNone,
                    &isPlain);
      // Looked up again by index, since the children's visits may have made the vector move its
      // contents.
      Kept::Visit& visit = m_next->visits[self];
      visit.end = static_cast<uint32_t>(m_next->visits.size());
      visit.statesEnd = static_cast<uint32_t>(m_next->states.size());
      visit.placementsEnd = static_cast<uint32_t>(placements.size());
      visit.isPlain = isPlain;
      // One object that is not plain keeps the whole chain above it from being taken over.
      if (isParentPlain) *isParentPlain = *isParentPlain && isPlain;
    } else {
      VisitChildren(here, Kept::kNone, Kept::kNone, nullptr);
    }
  }

  // Lets one component change what the object and its children are placed with, and clears
  // `isPlain` for what the record must not carry over.
  void Take(Component& component, Placement& here, bool& isPlain) {
    if (auto* widget = dynamic_cast<Widget*>(&component)) {
      // Comes before the panel is told apart, so a panel's alpha dims what is below it as well.
      here.tint.a *= widget->Alpha();
      if (const auto* panel = dynamic_cast<WidgetPanel*>(widget)) {
        isPlain = false;
        // Leaves before `here.widget` is set: a panel adds no placement as a widget.
        return Enter(*panel, here);
      }
      here.widget = widget;
      // Depths add up down the tree: a widget of depth 2 below one of depth 3 is sorted at 5.
      here.order.depth += widget->Depth();
      isPlain = isPlain && widget->KeepsPainting();
    } else if (auto* area = dynamic_cast<TouchArea*>(&component)) {
      here.area = area;
      const auto* button = dynamic_cast<Button*>(area);
      isPlain = isPlain && !button;
      // The children start from the sunk matrix and tint too.
      if (button && m_buttons == Placement::Buttons::AsDrawn) button->ApplySinking(here.matrix, here.tint);
    } else if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
      isPlain = false;  // its layer is not watched
      if (here.object->layer == Layer::UI) here.renderer = renderer;
    }
  }

  void Enter(const WidgetPanel& panel, Placement& here) {
    // A panel starts an order of its own, with the widget depth back at 0, if it is deeper than
    // the one around it. Inside a panel of depth 3, one of depth 5 does so, while one of depth 3
    // leaves its widgets among the outer panel's.
    if (panel.Depth() > here.order.panelDepth) here.order = {.panelDepth = panel.Depth(), .panel = ++m_panels};
    if (!panel.Clips()) return;
    const Rect rect = here.ToRoot(panel.ClipRect());
    // Clips narrow on the way down, whereas the fade below is replaced by that of the inner panel.
    here.clip = Rect::Between(glm::max(here.clip.Min(), rect.Min()), glm::min(here.clip.Max(), rect.Max()));
    here.isInClippingPanel = true;
    if (panel.ClipSoftness() != Vec2(0)) {
      here.fadeRect = rect;
      // The fades of two opposite edges meet in the middle at most: a softness of 30 on a width of
      // 40 becomes 20.
      here.fadeWidth = glm::min(panel.ClipSoftness(), rect.Size() / 2.f);
    }
  }

  // A visit without children stored no state, so its range is empty and begins at its end.
  static uint32_t StatesBegin(const Kept::Visit& visit) {
    return visit.state != Kept::kNone ? visit.state : visit.statesEnd;
  }

  Placement::Buttons m_buttons;
  Kept* m_next;
  const Kept* m_last;
  // Where in the last record's visits the next object is expected.
  uint32_t m_cursor = 0;
  bool m_isIndexed = false;
  std::unordered_map<const SceneObject*, uint32_t> m_at;
  // The number given to the latest panel that started an order.
  int m_panels = 0;
};

// The state that the root's children start from. Its matrix stays the identity, so positions are
// in the root's space, with the origin in the middle: a size of 720 by 1280 gives a clip from
// (-360, -640) to (360, 640).
Placement Top(UIRoot& root) {
  constexpr int kNoPanel = std::numeric_limits<int>::min();
  root.UpdateLayout();
  Placement top;
  top.object = &root.Node();
  top.clip = Rect::Between(-root.Size() / 2.f, root.Size() / 2.f);
  // The lowest depth there is, so that a panel of negative depth can still start an order.
  top.order.panelDepth = kNoPanel;
  return top;
}

}  // namespace

std::vector<Placement> Placement::Under(UIRoot& root, Buttons buttons) {
  Walk walk(buttons, nullptr, nullptr);
  walk.VisitChildren(Top(root), Kept::kNone, Kept::kNone, nullptr);
  // The sort is stable, so that objects of equal order stay in tree order, the later ones in
  // front.
  if (!std::ranges::is_sorted(walk.placements, {}, &Placement::order)) {
    std::ranges::stable_sort(walk.placements, {}, &Placement::order);
  }
  return std::move(walk.placements);
}

// The result refers to a vector inside `kept`, and holds until the next call with the same record.
const std::vector<Placement>& Placement::Under(UIRoot& root, Buttons buttons, Kept& kept) {
  const Placement top = Top(root);
  Kept next{.buttons = buttons};
  next.visits.reserve(kept.visits.size());
  next.states.reserve(kept.states.size());
  Walk walk(buttons, &next, &kept);
  walk.placements.reserve(kept.placements.size());
  // The top is the last state, so that the children of the root find what they were visited with.
  const bool isSameTop = !kept.states.empty() && kept.buttons == buttons && IsSameAbove(top, kept.states.back());
  walk.VisitChildren(top, Kept::kTop, isSameTop ? Kept::kTop : Kept::kNone, nullptr);
  next.states.push_back(top);
  next.placements = std::move(walk.placements);
  // The walk has read from `kept` up to here.
  kept = std::move(next);
  if (std::ranges::is_sorted(kept.placements, {}, &Placement::order)) return kept.placements;
  // A copy is sorted, because the ranges in the visits count on `placements` staying in tree
  // order.
  kept.sorted = kept.placements;
  std::ranges::stable_sort(kept.sorted, {}, &Placement::order);
  return kept.sorted;
}

// The absolute values of the matrix columns give the reach to both sides of the centre. A
// rectangle of 40 by 20 turned by 90 degrees has a half size of (10, 20), so it becomes 20 by 40.
Rect Placement::ToRoot(const Rect& local) const {
  const Vec2 center = ToRoot(local.Center());
  const Vec2 half = (glm::abs(Vec2(matrix[0])) * local.width + glm::abs(Vec2(matrix[1])) * local.height) / 2.f;
  return Rect::Between(center - half, center + half);
}
