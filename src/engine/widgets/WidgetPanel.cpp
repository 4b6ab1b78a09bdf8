#include "engine/widgets/WidgetPanel.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/layout/Stack.h"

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

bool WidgetPanel::CoversScreen() const {
  if (GivenSize() != Vec2(0) || Stretches(0) || Stretches(1)) return false;
  // An entry of a row keeps its place there when it is given a panel to lift it.
  const SceneObject* parent = Node().Parent();
  return IsFloating() || !parent || !(parent->GetComponent<Stack>() || parent->GetComponent<Grid>());
}
