#pragma once

#include "engine/scene/Component.h"

// Binds its renderer's material to this build's shader of the same name. An unknown name leaves it as it is.
class RefreshShader final : public Component {
 private:
  void OnStart() override;

  COMPONENT(RefreshShader, Component);
};
