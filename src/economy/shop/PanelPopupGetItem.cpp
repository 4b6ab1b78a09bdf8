/*
 * Fills and opens the popup for a single gain, either a player stat or an item. Both Show
 * overloads fetch the panel, set its title and data, and only then play it; the detail of the gain
 * is left to scriptItemInfo.
 */
#include "economy/shop/PanelPopupGetItem.h"

#include "economy/shop/UIObjectGetItemData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

PanelPopupGetItem* Popup() { return PopupUI::Instance().GetPanel<PanelPopupGetItem>("PanelPopupItem"); }

}  // namespace

void PanelPopupGetItem::Show(const std::string& title, CommonDefines::EPlayerStat stat, int amount) {
  PanelPopupGetItem* popup = Popup();
  // Without a panel the gain is silently not shown.
  if (!popup) return;
  popup->SetTitle(title);
  popup->SetData(stat, amount);
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupGetItem::Show(const std::string& title, int itemId, int amount) {
  PanelPopupGetItem* popup = Popup();
  if (!popup) return;
  popup->SetTitle(title);
  popup->SetData(itemId, amount);
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupGetItem::SetUp() {
  // Both OnCreate and SetData come here, in either order; the exchange lets only the first call
  // attach the handler.
  if (std::exchange(m_isSetUp, true)) return;
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupGetItem::OnClickClose};
}

void PanelPopupGetItem::SetData(CommonDefines::EPlayerStat stat, int amount) {
  SetUp();
  scriptItemInfo->SetData(stat, amount);
}

void PanelPopupGetItem::SetData(int itemId, int amount) {
  SetUp();
  scriptItemInfo->SetData(itemId, amount);
}

void PanelPopupGetItem::SetTitle(const std::string& text) { labelTitle->SetText(text); }

void PanelPopupGetItem::OnEventEscape() {
  // Escape works as a press of the close button, and only while that button is visible.
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupGetItem::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
