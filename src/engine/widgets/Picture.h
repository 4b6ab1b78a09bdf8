#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

// A whole texture, or a rectangle of it.
class Picture final : public Widget {
 public:
  NESTED_ENUM(Fit, Stretch, Cover, Contain);

  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> texture);  // null shows nothing
  const Rect& UvRect() const { return m_uvRect; }
  void SetUvRect(const Rect& uvRect);
  // Whether the texture goes on where the rectangle reaches beyond it. Otherwise nothing shows there.
  void SetRepeat(bool repeat);
  void SetNativeSize();

  void Paint(Painting& painting) const override;
  // One without its smaller levels tells the card, as it paints, whether it needs them at the size it is drawn.
  bool KeepsPainting() const override { return m_levels; }

 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  Vec2 NativeSize() const;
  Rect FittedInto(const Rect& area) const;

  std::shared_ptr<Texture> m_texture;
  Rect m_uvRect{0, 0, 1, 1};
  Fit m_fit = Fit::Stretch;
  bool m_repeat = false;
  bool m_round = false;
  // Whether the card keeps the texture's smaller levels, for when it is drawn small. A backdrop that covers the
  // screen goes without them.
  bool m_levels = true;

  COMPONENT(Picture, Widget, m_texture, m_uvRect, m_fit, m_repeat, m_round, m_levels);
};
