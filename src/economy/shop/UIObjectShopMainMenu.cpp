/*
 * Turns a store category row into a menu button. SetData keeps the row and callback, shows the
 * node and picks the label and icon; OnClick passes the row to the callback. Clear drops the row
 * and hides the node.
 */
#include "economy/shop/UIObjectShopMainMenu.h"

#include "core/GlobalData.h"
#include "core/tables/StoreRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

// A category without a case gives an empty term, which SetData turns into an empty label.
std::string_view UIObjectShopMainMenu::TermOf(Enum_ShopCategoryType type) {
  switch (type) {
    case Enum_ShopCategoryType::Special: return "CategorySpecial";
    case Enum_ShopCategoryType::Equipment: return "CategoryEquipment";
    case Enum_ShopCategoryType::Cash: return "CategoryCash";
    case Enum_ShopCategoryType::Chip: return "CategoryChip";
    case Enum_ShopCategoryType::Stamina: return "CategoryTicket";
    case Enum_ShopCategoryType::Item: return "CategoryItem";
    case Enum_ShopCategoryType::Heart: return "CategoryHeart";
    default: return {};
  }
}

void UIObjectShopMainMenu::OnCreate() { TouchArea::Of(*objButton).onClick = {this, &UIObjectShopMainMenu::OnClick}; }

void UIObjectShopMainMenu::SetData(Callback callback, RowPtr<TableHeader_StoreCategory_New> row) {
  m_callback = std::move(callback);
  m_data = std::move(row);
  Node().SetActive(true);
  // A null row is accepted: the button appears with an empty label and ignores clicks.
  const std::string_view term = m_data ? TermOf(m_data->ShopCategoryType) : std::string_view();
  term.empty() ? labelMenu->SetText({}) : labelMenu->SetTerm(term);
  if (objSale) objSale->SetActive(false);
  // With no AssetID the sprite keeps its current picture.
  if (sprIcon && m_data && !m_data->AssetID.empty()) sprIcon->SetSpriteName(m_data->AssetID);
}

void UIObjectShopMainMenu::Clear() {
  m_data = nullptr;
  Node().SetActive(false);
}

void UIObjectShopMainMenu::OnClick(SceneObject& button) {
  if (!m_data) return;
  SoundManager::Instance().PlayBtnSE(button);
  // Hearts need the saga's record.
  if (m_data->ShopCategoryType == Enum_ShopCategoryType::Heart && !GlobalData::Instance().sagadata_download_complete) {
    // The click sound has already played, but the callback is skipped, so the category does not
    // open from here.
    return;
  }
  m_callback(*m_data);
}
