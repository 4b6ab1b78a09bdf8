#pragma once

#include "base/Event.h"
#include "engine/widgets/Widget.h"

// Gathers the widgets below it, up to the next panel, and may clip them to its rectangle. Panels are drawn by depth,
// however they are nested. One with no size covers the screen.
class WidgetPanel final : public Widget {
 public:
  Vec2 ClipOffset() const { return m_clipOffset; }
  void SetClipOffset(Vec2 offset);
  Rect ClipRect() const;  // local, with the offset
  void UpdateAnchors();

  Event<void(WidgetPanel&)> clipMoved;

 private:
  bool m_clip = false;
  Vec2 m_clipOffset;
  Vec2 m_clipSoftness;

  COMPONENT(WidgetPanel, Widget, m_clip, m_clipOffset, m_clipSoftness);
};
