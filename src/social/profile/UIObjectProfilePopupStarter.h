#pragma once

#include "engine/scene/Component.h"

// A button where a profile would open; this version of the game opens nothing from it.
class UIObjectProfilePopupStarter final : public Component {
 public:
  bool isShowMine = true;

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& /*button*/) {}

  Ref<SceneObject> btnProfile;

  COMPONENT(UIObjectProfilePopupStarter, Component, btnProfile, isShowMine);
};
