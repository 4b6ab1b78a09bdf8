#include "economy/shop/PanelPopupShopList.h"

#include <algorithm>

#include "core/account/UserManager.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/lists/CustomUIWrapContent.h"
#include "social/profile/UIObjectProfile.h"

void PanelPopupShopList::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  if (scriptProfile) bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelPopupShopList::UpdateProfile);
}

void PanelPopupShopList::OnAwake() {
  Super::OnAwake();
  wrapContent->onInitializeItem = {this, &PanelPopupShopList::OnInitializeItem};
  if (btnClose) TouchArea::Of(*btnClose).onClick = {this, &PanelPopupShopList::OnClickClose};
}

void PanelPopupShopList::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  LoadData(false);
  if (const std::string action = EventAction(); !action.empty()) GoogleAnalytics::SendEvent("Store", action);
  UpdateProfile();
}

void PanelPopupShopList::OnFocus() {
  Super::OnFocus();
  UpdateProfile();
}

void PanelPopupShopList::OnOut() {
  Super::OnOut();
  m_listData.clear();
}

void PanelPopupShopList::OnEventEscape() {
  if (btnClose && btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupShopList::SetProductType(Enum_ProductFamily family) {
  m_productFamily = family;
  if (!labelTitle) return;
  if (family == Enum_ProductFamily::Hearts) labelTitle->SetTerm("CategoryHeart");
  if (family == Enum_ProductFamily::Tickets) labelTitle->SetTerm("CategoryTicket");
}

void PanelPopupShopList::LoadData(bool /*reflesh*/) {
  m_listData.clear();
  const UserManager& users = UserManager::Instance();
  for (const TableManager::StoreItem& entry : TableManager::GetStoreItems(itemType)) {
    if (!users.IsPurchasable(entry.store->ID)) continue;
    if (m_productFamily != Enum_ProductFamily::none && entry.store->ProductFamily != m_productFamily) continue;
    m_listData.push_back(entry.store);
  }
  std::ranges::stable_sort(m_listData, {}, &TableHeader_Store_New4::DisplayOption);
  wrapContent->ResetContents(static_cast<int>(m_listData.size()));
  if (objEmptyNoti) objEmptyNoti->SetActive(m_listData.empty());
}

void PanelPopupShopList::UpdateProfile() {
  if (scriptProfile && IsIn()) scriptProfile->SetData(UserManager::Instance().LocalUser());
}

void PanelPopupShopList::OnInitializeItem(SceneObject& slot, int /*wrapIndex*/, int realIndex) {
  auto* card = slot.GetComponent<UIObjectShopItem>();
  if (!card || m_listData.empty()) return;
  const int count = static_cast<int>(m_listData.size());
  card->Activate(m_listData[static_cast<size_t>((realIndex % count + count) % count)]);
}

void PanelPopupShopList::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  m_callback();
  Out();
}

std::string PanelPopupShopList::EventAction() const {
  if (itemType != Enum_ItemType::Stamina) return eventAction;
  switch (m_productFamily) {
    case Enum_ProductFamily::Tickets: return "Stamina";
    case Enum_ProductFamily::Hearts: return "Heart";
    default: return {};
  }
}
