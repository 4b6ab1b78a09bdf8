#pragma once

#include "engine/widgets/Widget.h"

class Material;
class Renderer;

// An empty widget on a particle system's object. It gives the particles a depth and an anchor among the widgets.
class UIParticle final : public Widget {
 public:
  void OnRendererQueued(int renderQueue) override;

 private:
  void OnCreate() override;

  Ref<Renderer> m_renderer;
  int m_lastRenderQueue = -1;
  std::weak_ptr<Material> m_material;

  COMPONENT(UIParticle, Widget);
};
