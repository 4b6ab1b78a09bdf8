#pragma once

#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

// Says that a game mode has opened. Its Play leads back to the lobby, where the mode is.
class PanelPopupUnlock final : public UINetPopupPanel {
 public:
  void SetData(Enum_GameMode_Type mode) { m_gameMode = mode; }

  Enum_GameMode_Type m_gameMode{};

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnPlay;

  COMPONENT(PanelPopupUnlock, UINetPopupPanel, btnClose, btnPlay, m_gameMode);
};
