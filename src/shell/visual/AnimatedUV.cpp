/*
 * Advances the picture's UV offset by direction, speed and frame time; repeat is switched on
 * because the offset grows past the texture's edge.
 */
#include "shell/visual/AnimatedUV.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Picture.h"

void AnimatedUV::OnEnable() { m_uvRect.x = m_uvRect.y = 0; }

void AnimatedUV::OnStart() {
  m_uvRect = m_uiTex->UvRect();
  m_dir = Math::Normalized(m_dir);
  m_uiTex->SetRepeat(true);
}

void AnimatedUV::OnUpdate() {
  const Vec2 step = m_dir * Time::Delta() * m_speed;
  m_uvRect.x += step.x;
  m_uvRect.y += step.y;
  m_uiTex->SetUvRect(m_uvRect);
}
