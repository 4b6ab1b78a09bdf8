/*
 * Declares a widget that shows one atlas picture whole, sliced or tiled, and that can also serve
 * as a straight or radial gauge. The look-up is lazy: const methods such as Measure and Paint
 * trigger it and share its result.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

// A named picture from an atlas. One with borders is sliced.
class Sprite final : public Widget {
 public:
  // Auto becomes Sliced or Simple, depending on whether the shape found has a border.
  NESTED_ENUM(Type, Auto, Simple, Sliced, Tiled);
  NESTED_ENUM(Fill, None, Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise);

  const std::string& SpriteName() const { return m_sprite; }
  void SetSpriteName(std::string_view name);    // an empty name shows nothing
  void SetAtlas(std::shared_ptr<Atlas> atlas);  // without one, names are looked up in the shipped atlases
  void SetType(Type type);
  void SetNativeSize();
  bool IsMissing() const { return !m_sprite.empty() && !Shape(); }

  float FillAmount() const override { return m_fillAmount; }
  void SetFillAmount(float amount) override;

  void Paint(Painting& painting) const override;
  void Validate() const override;

 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  const SpriteShape* Shape() const;
  void ForgetShape();
  Type ActualType() const;
  Quads Cover(const Rect& area) const;
  Quads CoverPart(const Rect& area, Vec2 direction) const;

  std::string m_sprite;
  std::shared_ptr<Atlas> m_atlas;
  Type m_type = Type::Auto;
  // Scales the borders of a sliced picture, and the native size that sliced and tiled ones ask
  // for.
  float m_borderScale = 1;
  Fill m_fill = Fill::None;
  // From 0 to 1 when set through SetFillAmount; painting ignores it while the fill is None.
  float m_fillAmount = 1;

  // Held along with the shape below, so that the atlas it was found in outlives the plain pointer.
  mutable std::shared_ptr<Atlas> m_foundAtlas;
  mutable const SpriteShape* m_foundShape = nullptr;

  COMPONENT(Sprite, Widget, m_sprite, m_atlas, m_type, m_borderScale, m_fill, m_fillAmount);
};
