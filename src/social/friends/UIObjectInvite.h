#pragma once

#include "engine/scene/Component.h"

// A lone invite button that runs whatever its owner gave it.
class UIObjectInvite final : public Component {
 public:
  void SetCallback(Delegate<void()> action) { m_callback = std::move(action); }

 private:
  void OnCreate() override;
  void OnClick(SceneObject& button);

  Ref<SceneObject> btnInvite;
  Delegate<void()> m_callback;

  COMPONENT(UIObjectInvite, Component, btnInvite);
};
