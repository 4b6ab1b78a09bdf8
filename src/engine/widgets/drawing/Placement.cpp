#include "engine/widgets/drawing/Placement.h"

#include <algorithm>
#include <limits>

#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetPanel.h"

namespace {

class Walk {
 public:
  explicit Walk(Placement::Buttons buttons) : m_buttons(buttons) {}

  void VisitChildren(const Placement& parent) {
    for (int i = 0; i < parent.object->ChildCount(); ++i) {
      if (SceneObject& child = parent.object->Child(i); child.IsActiveSelf()) Visit(child, parent);
    }
  }

  std::vector<Placement> placements;

 private:
  void Visit(SceneObject& object, Placement here) {
    here.object = &object;
    here.widget = nullptr;
    here.area = nullptr;
    here.renderer = nullptr;
    here.matrix *= object.LocalMatrix();
    for (const std::unique_ptr<Component>& component : object.Components()) {
      if (component->IsAlive() && component->IsEnabled()) Take(*component, here);
    }
    if (here.widget || here.area || here.renderer) placements.push_back(here);
    VisitChildren(here);
  }

  void Take(Component& component, Placement& here) {
    if (auto* widget = dynamic_cast<Widget*>(&component)) {
      here.tint.a *= widget->Alpha();
      if (const auto* panel = dynamic_cast<WidgetPanel*>(widget)) return Enter(*panel, here);
      here.widget = widget;
      here.order.depth += widget->Depth();
    } else if (auto* area = dynamic_cast<TouchArea*>(&component)) {
      here.area = area;
      const auto* button = m_buttons == Placement::Buttons::AsDrawn ? dynamic_cast<Button*>(area) : nullptr;
      if (button) button->ApplySinking(here.matrix, here.tint);
    } else if (auto* renderer = dynamic_cast<Renderer*>(&component); renderer && here.object->layer == Layer::UI) {
      here.renderer = renderer;
    }
  }

  void Enter(const WidgetPanel& panel, Placement& here) {
    if (panel.Depth() > here.order.panelDepth) here.order = {.panelDepth = panel.Depth(), .panel = ++m_panels};
    if (!panel.Clips()) return;
    const Rect rect = here.ToRoot(panel.ClipRect());
    here.clip = Rect::Between(glm::max(here.clip.Min(), rect.Min()), glm::min(here.clip.Max(), rect.Max()));
    here.isInClippingPanel = true;
    if (panel.ClipSoftness() != Vec2(0)) {
      here.fadeRect = rect;
      here.fadeWidth = glm::min(panel.ClipSoftness(), rect.Size() / 2.f);
    }
  }

  Placement::Buttons m_buttons;
  int m_panels = 0;
};

}  // namespace

std::vector<Placement> Placement::Under(UIRoot& root, Buttons buttons) {
  constexpr int kNoPanel = std::numeric_limits<int>::min();
  root.UpdateLayout();
  Placement top;
  top.object = &root.Node();
  top.clip = Rect::Between(-root.Size() / 2.f, root.Size() / 2.f);
  top.order.panelDepth = kNoPanel;

  Walk walk(buttons);
  walk.VisitChildren(top);
  if (!std::ranges::is_sorted(walk.placements, {}, &Placement::order)) {
    std::ranges::stable_sort(walk.placements, {}, &Placement::order);
  }
  return std::move(walk.placements);
}

Rect Placement::ToRoot(const Rect& local) const {
  const Vec2 center = ToRoot(local.Center());
  const Vec2 half = (glm::abs(Vec2(matrix[0])) * local.width + glm::abs(Vec2(matrix[1])) * local.height) / 2.f;
  return Rect::Between(center - half, center + half);
}
