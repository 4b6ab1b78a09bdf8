/*
 * Gives a renderer its default material on first use, splits off a copy when it needs its own, and
 * keeps it in the roster while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Roster.h"

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
  if (!m_material) m_material = std::make_shared<Material>(DefaultMaterial());
  return m_material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

Material& Renderer::OwnMaterial() {
  // This renderer's own hold counts as 1, so more means that the material is shared. The call also
  // makes the material if there is none yet.
  if (SharedMaterial().use_count() > 1) m_material = std::make_shared<Material>(*m_material);
  return *m_material;
}

void Renderer::OnEnable() { Roster<Renderer>::Join(*this); }

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }
