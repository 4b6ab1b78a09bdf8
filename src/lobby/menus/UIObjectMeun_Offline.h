#pragma once

#include "engine/scene/Component.h"

// The bottom bar of offline play, "ItemBarBottom_Offline": its button starts the game again, to sign in.
class UIObjectMeun_Offline final : public Component {
 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnConnect;

  COMPONENT(UIObjectMeun_Offline, Component, btnConnect);
};
