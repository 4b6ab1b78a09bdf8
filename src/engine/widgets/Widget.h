#pragma once

#include "engine/animation/Tintable.h"
#include "engine/scene/Component.h"

class WidgetPanel;

ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// A rectangle of the screen, in UI units around its object's origin, y up. By itself it draws nothing. Within a panel,
// widgets are drawn by depth and then in tree order; a widget's alpha also fades all below it.
class Widget : public Component, public Tintable {
 public:
  Vec2 Size() const { return m_size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  Pivot GetPivot() const { return m_pivot; }
  void SetPivot(Pivot pivot);
  Rect LocalRect() const;

  Color GetColor() const override { return m_color; }
  void SetColor(const Color& color) override;
  int Depth() const { return m_depth; }
  void SetDepth(int depth);

  WidgetPanel* Panel() const;

 protected:
  Vec2 m_size{0};  // a side left at 0 takes its natural length: the sprite's, the text's, the children's
  Pivot m_pivot = Pivot::Center;
  Color m_color;
  int m_depth = 0;

  COMPONENT(Widget, Component, m_size, m_pivot, m_color, m_depth);
};
