#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

// A named picture from an atlas. One with borders is sliced.
class Sprite final : public Widget {
 public:
  NESTED_ENUM(Fill, None, Rightward, Leftward, Upward, Downward, Clockwise, CounterClockwise);

  const std::string& SpriteName() const { return m_sprite; }
  void SetSpriteName(std::string_view name);    // an empty name shows nothing
  void SetAtlas(std::shared_ptr<Atlas> atlas);  // without one, names are looked up in the shipped atlases
  void SetNativeSize();

  float FillAmount() const override { return m_fillAmount; }
  void SetFillAmount(float amount) override;

 private:
  std::string m_sprite;
  std::shared_ptr<Atlas> m_atlas;
  Fill m_fill = Fill::None;
  float m_fillAmount = 1;

  COMPONENT(Sprite, Widget, m_sprite, m_atlas, m_fill, m_fillAmount);
};
