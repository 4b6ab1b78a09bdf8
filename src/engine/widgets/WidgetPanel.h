#pragma once

#include "base/Event.h"
#include "engine/widgets/Widget.h"

// Gathers the widgets below it, up to the next panel, and may clip them to its rectangle. Panels are drawn by depth,
// but one that is no deeper than the panel around it is drawn in its place there. One with no size covers the screen.
class WidgetPanel : public Widget {
 public:
  bool Clips() const { return m_clip; }
  Vec2 ClipSoftness() const { return m_clipSoftness; }
  Vec2 ClipOffset() const { return m_clipOffset; }
  void SetClipOffset(Vec2 offset);
  Rect ClipRect() const;  // local, with the offset
  void UpdateAnchors();

  Event<void(WidgetPanel&)> clipMoved;

 protected:
  bool CoversScreen() const override;

  bool m_clip = false;

 private:
  Vec2 m_clipOffset;
  Vec2 m_clipSoftness;

  COMPONENT(WidgetPanel, Widget, m_clip, m_clipOffset, m_clipSoftness);
};
