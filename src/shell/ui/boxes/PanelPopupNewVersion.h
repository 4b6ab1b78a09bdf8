/*
 * Declares a notice whose wording depends on the ranking type, with one button to close it and one
 * to open the landing page.
 */
#pragma once

#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;

// Says that this version of the game cannot show a ranking.
class PanelPopupNewVersion final : public UINetPopupPanel {
 public:
  void SetData(Enum_RankingType type);

 private:
  void OnAwake() override;
  // The back key takes the path of the close button, including its sound.
  void OnEventEscape() override { OnClickBtn(*btnClose); }

  void OnClickBtn(SceneObject& button);

  Ref<Label> labelTitle;
  Ref<Label> labelText;
  Ref<Label> labelButton;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnDownload;

  COMPONENT(PanelPopupNewVersion, UINetPopupPanel, labelTitle, labelText, labelButton, btnClose, btnDownload);
};
