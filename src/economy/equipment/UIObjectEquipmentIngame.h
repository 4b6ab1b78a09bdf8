#pragma once

#include "engine/scene/Component.h"
#include "lobby/menus/UIObjectMenu.h"

class Label;
struct MessageBindings;

// The chips and cash that the equipment screen shows during play, in place of the lobby's bars, with its close button.
class UIObjectEquipmentIngame final : public Component {
 public:
  void SetLabel();
  void SetBackButton(Delegate<void(UIObjectMenu::ActType)> action) { m_callbackBack = std::move(action); }
  void OnFocus() { SetLabel(); }
  void OnLocalPlayerData() { SetLabel(); }

 private:
  void OnCreate() override;
  void OnClickClose(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<Label> labelChip;
  Ref<Label> labelCash;
  Delegate<void(UIObjectMenu::ActType)> m_callbackBack;

  COMPONENT(UIObjectEquipmentIngame, Component, btnClose, labelChip, labelCash);
};
