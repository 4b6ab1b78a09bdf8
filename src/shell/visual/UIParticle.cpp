/*
 * Hands the widget's render queue on to the particle material, and does so again if the renderer's
 * shared material has changed since.
 */
#include "shell/visual/UIParticle.h"

#include "engine/render/Renderer.h"

void UIParticle::OnCreate() { m_renderer = GetComponent<Renderer>(); }

void UIParticle::OnRendererQueued(int renderQueue) {
  if (!m_renderer || (renderQueue == m_lastRenderQueue && m_renderer->SharedMaterial() == m_material.lock())) return;
  m_lastRenderQueue = renderQueue;
  m_renderer->OwnMaterial().renderQueue = renderQueue;
  m_material = m_renderer->SharedMaterial();
}
