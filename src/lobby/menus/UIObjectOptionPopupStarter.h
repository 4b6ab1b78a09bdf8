/*
 * Declares a component with one required button, which OnCreate ties to a private click handler.
 */
#pragma once

#include "engine/scene/Component.h"

// Opens the options.
class UIObjectOptionPopupStarter final : public Component {
 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnOption;

  COMPONENT(UIObjectOptionPopupStarter, Component, btnOption);
};
