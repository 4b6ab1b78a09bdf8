#include "engine/widgets/WidgetPanel.h"

#include "engine/widgets/UIRoot.h"

void WidgetPanel::SetClipOffset(Vec2 offset) {
  if (std::exchange(m_clipOffset, offset) == offset) return;
  InvalidateLook();
  clipMoved(*this);
}

Rect WidgetPanel::ClipRect() const {
  const Rect rect = LocalRect();
  return {rect.x + m_clipOffset.x, rect.y + m_clipOffset.y, rect.width, rect.height};
}

void WidgetPanel::UpdateAnchors() {
  if (UIRoot* root = UIRoot::Of(Node())) root->UpdateLayout();
}

bool WidgetPanel::CoversScreen() const { return GivenSize() == Vec2(0) && !Stretches(0) && !Stretches(1); }
