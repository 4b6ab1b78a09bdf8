#pragma once

#include "core/CommonDefines.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/ui/UIPopupPanel.h"

// Replays the first tutorial, in its normal or its multi-touch form, once its field has loaded.
class PanelPopupTutorialSelect final : public UIPopupPanel {
 public:
  CommonDefines::TutorialType Target() const { return m_target; }

 private:
  void OnCreate() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);
  void OnLoadComplete(const std::string& name);
  void StartTutorial();

  Ref<SceneObject> btnDefault;
  Ref<SceneObject> btnMulti;
  Ref<SceneObject> btnClose;
  IngameAssetsLoader m_loader;
  CommonDefines::TutorialType m_target = CommonDefines::TutorialType::None;

  COMPONENT(PanelPopupTutorialSelect, UIPopupPanel, btnDefault, btnMulti, btnClose);
};
