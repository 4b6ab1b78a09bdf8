/*
 * Declares the single-gain popup, whose static Show calls are the usual way in, while the setters
 * let a caller fill a panel it already holds.
 */
#pragma once

#include "core/CommonDefines.h"
#include "shell/ui/UIPopupPanel.h"

class Label;
class UIObjectGetItemData;

// "PanelPopupItem": the one thing that was gained.
class PanelPopupGetItem final : public UIPopupPanel {
 public:
  // Opens "PanelPopupItem" one level up with the gain.
  static void Show(const std::string& title, CommonDefines::EPlayerStat stat, int amount);
  static void Show(const std::string& title, int itemId, int amount);

  void SetData(CommonDefines::EPlayerStat stat, int amount);
  // Differs from the stat overload only in the first parameter's type, so a plain integer is taken
  // as an item id.
  void SetData(int itemId, int amount);
  void SetTitle(const std::string& text);

 private:
  void OnCreate() override { SetUp(); }
  void OnEventEscape() override;
  void SetUp();
  void OnClickClose(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<Label> labelTitle;
  Ref<UIObjectGetItemData> scriptItemInfo;
  // Set by the first SetUp and not reset.
  bool m_isSetUp = false;

  COMPONENT(PanelPopupGetItem, UIPopupPanel, btnClose, labelTitle, scriptItemInfo);
};
