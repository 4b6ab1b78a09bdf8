#pragma once

#include "engine/scene/Component.h"

// The first scene: shows the studio's mark for a moment.
class ZelmoBiScript final : public Component {
 private:
  void OnStart() override;

  Sequence ShowSplash();

  Ref<SceneObject> _panelSplsh;

  COMPONENT(ZelmoBiScript, Component, _panelSplsh);
};
