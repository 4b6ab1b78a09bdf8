#pragma once

#include "engine/scene/Component.h"

class Picture;

// Scrolls a picture's texture without end.
class AnimatedUV final : public Component {
 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<Picture> m_uiTex;
  float m_speed = -1;  // in textures a second
  Vec2 m_dir{0, 1};
  Rect m_uvRect;

  COMPONENT(AnimatedUV, Component, m_uiTex, m_speed, m_dir);
};
