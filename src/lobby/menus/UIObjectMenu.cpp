/*
 * Runs the menu bar: clicks, highlights, badges and the record of which base screen is open. That
 * record is one value shared by the bars, whereas m_activatedType belongs to a single bar and says
 * which screen it sits on. A click is looked up in btnData, offered to the owner's hook and then
 * passed to ChangeBaseState, which records the screen and opens it. Going to the lobby only resets
 * the record here; leaving the screen is up to the hook.
 */
#include "lobby/menus/UIObjectMenu.h"

#include <algorithm>

#include "base/Format.h"
#include "base/PerRun.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/SocialRecords.h"
#include "economy/equipment/PanelEquipment.h"
#include "economy/shop/PanelPopupShop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/OpenPage.h"
#include "social/network/FacebookInterface.h"

using enum UIObjectMenu::ActType;

namespace {

constexpr std::string_view kLikedKey = "FacebookLike";

struct SharedMenuState {
  UIObjectMenu::ActType m_activatedState = MainMenu;
};

UIObjectMenu::ActType& ActivatedState() { return PerRun<SharedMenuState>().m_activatedState; }

void ShowBadge(SceneObject* badge, Label* label, bool isShown, int count) {
  if (!badge) return;
  badge->SetActive(isShown);
  if (isShown && label) label->SetText(ToText(count));
}

}  // namespace

UIObjectMenu::ActType UIObjectMenu::GetMenuType() { return ActivatedState(); }
void UIObjectMenu::ResetState() { ActivatedState() = MainMenu; }
bool UIObjectMenu::IsFacebookLike() { return Preferences::HasKey(kLikedKey); }

bool UIObjectMenu::IsMenuActivated() {
  const ActType state = ActivatedState();
  return state == MailBox || state == Equipment || state == Shop;
}

// Types other than the three base screens fall through to default and change nothing, so
// OnClickBtn can pass MainMenu or MainMenuLike here without harm to the record.
void UIObjectMenu::ChangeBaseState(ActType type) {
  constexpr bool kHideBelow = true;
  switch (type) {
    case MailBox:
      ActivatedState() = type;
      UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupGiftBox"), kHideBelow);
      break;
    case Equipment:
      ActivatedState() = type;
      if (auto* screen = PopupUI::Instance().GetPanel<PanelEquipment>("PanelEquipment")) {
        UIPopupPanelManager::PlayPopup(screen, kHideBelow);
        screen->SetItemDetailData();
      }
      break;
    case Shop:
      ActivatedState() = type;
      PanelPopupShop::Open(Enum_ShopCategoryType::MAX, false);
      break;
    default: break;
  }
}

void UIObjectMenu::OnCreate() {
  for (const BtnData& entry : btnData) TouchArea::Of(*entry.btn).onClick = {this, &UIObjectMenu::OnClickBtn};
  SetBadge();
  if (objOffline) objOffline->SetActive(false);
}

// A bar on the equipment or mailbox screen recounts its own badge whenever it is shown again, as
// OnCreate's count may be out of date.
void UIObjectMenu::OnEnable() {
  if (m_activatedType == Equipment) SetEquipmentBadge();
  if (m_activatedType == MailBox) SetGiftboxBadge();
}

void UIObjectMenu::SetActType(ActType type) {
  m_activatedType = type;
  for (const BtnData& entry : btnData) {
    if (entry.objActivated) entry.objActivated->SetActive(entry.actType == type);
    if (entry.objIdle) entry.objIdle->SetActive(entry.actType != type);
  }
}

void UIObjectMenu::SetBadge() {
  SetGiftboxBadge();
  SetEquipmentBadge();
}

void UIObjectMenu::SetGiftboxBadge() {
  GlobalData& global = GlobalData::Instance();
  // One number covers both lists: 2 gifts and 3 social gifts show as 5.
  const auto count =
      static_cast<int>(global.GiftData().list.size() + global.SocialGiftData().listUserSocialGiftInfo.size());
  ShowBadge(objGiftboxBadge, labelGiftboxBadge, count > 0, count);
}

void UIObjectMenu::SetEquipmentBadge() {
  const GlobalData& global = GlobalData::Instance();
  ShowBadge(objEquipmentBadge, labelEquipmentBadge, global.GetNewIcon(), global.GetTotalNewCount());
}

void UIObjectMenu::DisableGiftboxBadge() {
  if (objGiftboxBadge) objGiftboxBadge->SetActive(false);
}

void UIObjectMenu::DisableEquipmentBadge() {
  if (objEquipmentBadge) objEquipmentBadge->SetActive(false);
}

void UIObjectMenu::SetBackState() {
  const auto home = std::ranges::find(btnData, MainMenu, &BtnData::actType);
  if (home != btnData.end() && home->btn->IsActiveInHierarchy()) OnClickBtn(*home->btn);
}

void UIObjectMenu::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  const auto entry = std::ranges::find_if(btnData, [&](const BtnData& each) { return each.btn == &button; });
  if (entry == btnData.end()) return;

  const ActType type = entry->actType;
  // A click on the button of the current screen is ignored, except for the like button and the
  // shop.
  if (type == m_activatedType) {
    if (type == MainMenuLike) {
      Like();
    } else if (type == Shop) {
      ResetState();  // the shop goes back to its main page
    } else {
      return;
    }
  }

  // The answer matters only for MainMenu; for other buttons the hook is told, but the screen opens
  // whatever it returns.
  const bool isAccepted = !m_callbackClick || m_callbackClick(type);
  if (type != MainMenu) return ChangeBaseState(type);
  // On a refusal the recorded screen is opened again: with Shop recorded, the shop reopens. With
  // MainMenu recorded, nothing happens.
  isAccepted ? ResetState() : ChangeBaseState(ActivatedState());
}

void UIObjectMenu::Like() {
  GlobalData& global = GlobalData::Instance();
  if (!FacebookInterface::IsLoggedIn()) {
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupFacebookGift"));
    ++global.popup_cnt;
    return;
  }
  OpenPage(Settings::Get(global.CheckFacebookApp() ? "social_page_app_url" : "social_page_url"));
  // Set once the page has been opened, not on proof of a like; IsFacebookLike tests only that the
  // key exists.
  Preferences::SetInt(kLikedKey, 1);
  SetActType(MainMenu);
}
