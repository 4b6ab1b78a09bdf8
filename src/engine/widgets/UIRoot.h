#pragma once

#include "engine/scene/Component.h"

class Camera;

// The top of a tree of widgets: <UIRoot> is all that a scene writes. It brings its orthographic camera, and scales
// itself so that the screen is 2 world units high and at least 720 x 1280 UI units. Everything below it is on layer UI.
class UIRoot final : public Component {
 public:
  static UIRoot* Of(const SceneObject& object);

  Camera& GetCamera() const;
  Vec2 Size() const;  // in UI units

  COMPONENT(UIRoot, Component);
};
