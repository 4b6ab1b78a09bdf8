#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

// A whole texture, or a rectangle of it.
class Picture final : public Widget {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> texture);  // null shows nothing
  const Rect& UvRect() const { return m_uvRect; }
  void SetUvRect(const Rect& uvRect);
  void SetNativeSize();

 private:
  std::shared_ptr<Texture> m_texture;
  Rect m_uvRect{0, 0, 1, 1};

  COMPONENT(Picture, Widget, m_texture, m_uvRect);
};
