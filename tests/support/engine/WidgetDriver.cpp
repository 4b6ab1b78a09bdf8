/*
 * Builds a small scene from the test's own XML and measures it in the root's units.
 */
#include "support/engine/WidgetDriver.h"

UIRoot& WidgetDriver::Show(std::string_view xml) {
  m_root = Spawn("<UIRoot>" + std::string(xml) + "</UIRoot>").GetComponent<UIRoot>();
  Step();
  return *m_root;
}

Rect WidgetDriver::RectOf(std::string_view name) const {
  const Widget& widget = Get<Widget>(name);
  const auto toRoot = [&](Vec2 local) {
    return glm::round(m_root->FromScreen(UIRoot::LocalToScreen(widget.Node(), local)));
  };
  // Corners are rounded, not the size: edges at 10.4 and 20.6 become 10 and 21, a width of 11.
  return Rect::Between(toRoot(widget.LocalRect().Min()), toRoot(widget.LocalRect().Max()));
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
