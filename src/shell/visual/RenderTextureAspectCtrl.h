#pragma once

#include "engine/scene/Component.h"

// Shows the middle of a square texture, undistorted, in a picture of any shape.
class RenderTextureAspectCtrl final : public Component {
 private:
  void OnStart() override;

  COMPONENT(RenderTextureAspectCtrl, Component);
};
