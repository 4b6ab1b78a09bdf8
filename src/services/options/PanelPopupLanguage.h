#pragma once

#include <string>
#include <vector>

#include "shell/ui/UIPopupPanel.h"

// Lets the player choose the language of the game's texts: a button for each language that is released.
class PanelPopupLanguage final : public UIPopupPanel {
 public:
  const std::string& SelectedLanguage() const { return strSelectLanguage; }

 private:
  void OnCreate() override;
  void OnEventEscape() override;

  void BuildButtons();
  void OnClickLanguage(SceneObject& button);
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnOk;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnLanguage;  // the first button, which the others copy
  Ref<SceneObject> grid;
  std::vector<Ref<SceneObject>> btnLanguages;  // by language; none for one that is switched off
  std::string strSelectLanguage;
  std::vector<std::string> listLanguages;

  COMPONENT(PanelPopupLanguage, UIPopupPanel, btnOk, btnClose, btnLanguage, grid);
};
