#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

// Shows the middle of a square texture, undistorted, in a picture of any shape; it follows the picture as the layout
// resizes it.
class RenderTextureAspectCtrl final : public Component {
 private:
  void OnStart() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Fit();

  Vec2 m_fitted;

  COMPONENT(RenderTextureAspectCtrl, Component);
};
