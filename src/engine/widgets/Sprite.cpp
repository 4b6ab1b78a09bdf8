/*
 * Finds a named shape in an atlas and builds the quads that draw it over the widget's rectangle.
 * Measuring and painting both go through Shape(), which keeps what it found until the name or the
 * atlas changes. Painting settles the type, covers the rectangle, cuts the quads to the fill
 * amount and tints them last.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>

#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/layout/LayoutBox.h"

void Sprite::SetSpriteName(std::string_view name) {
  if (m_sprite == name) return;
  m_sprite = name;
  ForgetShape();
}

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
  if (m_atlas == atlas) return;
  m_atlas = std::move(atlas);
  ForgetShape();
}

void Sprite::SetType(Type type) {
  // The type decides how Measure answers, so a new one needs more than a repaint.
  if (std::exchange(m_type, type) != type) InvalidateMeasure();
}

void Sprite::SetNativeSize() {
  if (const SpriteShape* shape = Shape()) SetSize(shape->size);
}

void Sprite::SetFillAmount(float amount) {
  amount = amount > 0 ? std::min(amount, 1.f) : 0;  // 0 / 0 is an empty gauge too
  if (std::exchange(m_fillAmount, amount) != amount) InvalidateLook();
}

void Sprite::Validate() const {
  if (IsMissing()) throw std::runtime_error("there is no sprite \"" + m_sprite + "\"");
}

const SpriteShape* Sprite::Shape() const {
  // A search that fails leaves the pointer null, so the next call looks again.
  if (!m_foundShape && !m_sprite.empty()) {
    m_foundAtlas = m_atlas && m_atlas->Find(m_sprite) ? m_atlas : Atlas::ShippedWith(m_sprite);
    if (m_foundAtlas) m_foundShape = m_foundAtlas->Find(m_sprite);
  }
  return m_foundShape;
}

void Sprite::ForgetShape() {
  m_foundShape = nullptr;
  InvalidateMeasure();
}

Sprite::Type Sprite::ActualType() const {
  if (m_type != Type::Auto) return m_type;
  // Auto reads the shape's border, so callers must have made sure that there is a shape; Measure
  // and Paint both test for it first.
  return Shape()->border == Vec4(0) ? Type::Simple : Type::Sliced;
}

Need Sprite::Measure(const LayoutBox& box, int axis) const {
  const Need content = box.MeasureOverlaid(axis);
  if (!Shape() || Stretches(axis)) return content;
  if (ActualType() == Type::Simple) return MeasureLike(Shape()->size, axis);
  // A picture 40 wide at a border scale of 0.5 asks for 20, or for more if the content does.
  const float native = Shape()->size[axis] * m_borderScale;
  return {std::max(content.natural, native), std::max(content.least, native)};
}

void Sprite::Paint(Painting& painting) const {
  if (!Shape()) return;
  const Rect area = LocalRect();
  switch (m_fill) {
    case Fill::None: painting.quads = Cover(area); break;
    case Fill::Rightward: painting.quads = CoverPart(area, {1, 0}); break;
    case Fill::Leftward: painting.quads = CoverPart(area, {-1, 0}); break;
    case Fill::Upward: painting.quads = CoverPart(area, {0, 1}); break;
    case Fill::Downward: painting.quads = CoverPart(area, {0, -1}); break;
    case Fill::Clockwise:
    case Fill::CounterClockwise:
      painting.quads = Cover(area);
      SpriteShape::FillRadial(painting.quads, area.Center(), m_fill == Fill::Clockwise, m_fillAmount);
      break;
  }
  painting.texture = m_foundAtlas->GetTexture();
  painting.flat = Shape()->flat;
  painting.quads.ForEachCorner([tint = GetColor().WithAlpha(1)](Quads::Corner& corner) { corner.color = tint; });
}

Quads Sprite::Cover(const Rect& area) const {
  switch (ActualType()) {
    case Type::Sliced: return Shape()->Sliced(area, m_borderScale);
    case Type::Tiled: return Shape()->Tiled(area);
    default: return Shape()->Simple(area);
  }
}

Quads Sprite::CoverPart(const Rect& area, Vec2 direction) const {
  Rect covered = area;
  if (ActualType() == Type::Sliced) {
    // The bar grows shorter and keeps both its ends, until only they are left.
    const int axis = direction.x != 0 ? 0 : 1;
    // The two ends of an axis lie two places apart in the border: 0 and 2 across, 1 and 3 upright.
    const float ends = (Shape()->border[axis] + Shape()->border[axis + 2]) * m_borderScale;
    const float length = area.Size()[axis];
    // With a length of 200, an amount of 0.25 and ends of 60, the bar keeps 60 rather than 50, so
    // 140 is missing. The sign of the direction then picks the side that gives way: rightward
    // lowers the maximum, leftward raises the minimum.
    const Vec2 missing = direction * std::max(0.f, length - std::max(length * m_fillAmount, ends));
    covered = Rect::Between(area.Min() - glm::min(missing, 0.f), area.Max() - glm::max(missing, 0.f));
  }
  Quads quads = Cover(covered);
  // The amount is a share of the whole area, so that is passed here and not the shortened one.
  SpriteShape::FillStraight(quads, area, direction, m_fillAmount);
  return quads;
}
