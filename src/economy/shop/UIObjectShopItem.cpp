/*
 * Shows one store row as a product card and starts its purchase. Activate keeps the row and the
 * item it points to, then draws icon, name, amount and price from them. A click first checks how
 * many of the item the player holds, then the balance, and finally sends the purchase to the app
 * store or to the game server.
 */
#include "economy/shop/UIObjectShopItem.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupShop.h"
#include "economy/store/InAppManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/NetworkManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

constexpr Color kBadgeTint = Color::Rgb(0xA238F0);  // 162, 56, 240
constexpr Color kNameOnFrame = Color::Rgb(0x5A5A5A);

std::string Amount(int amount) { return Format("{0:#,0}", amount); }

}  // namespace

// Gives the gain over the regular amount in percent: 120 offered against a regular 100 is (120 -
// 100) / 100 * 100 = 20. Converting to double first keeps the division from dropping the fraction.
std::string UIObjectShopItem::BonusText(int defaultAmount, int amount) {
  if (defaultAmount == 0) return {};  // no regular amount to compare with
  // Worked out in full and only then kept in single precision, as the cards have always printed it.
  const auto bonus = static_cast<float>((static_cast<double>(amount) - defaultAmount) / defaultAmount * 100);
  return Format("+{0}%", bonus);
}

std::string UIObjectShopItem::CardIconName(const std::string& iconId) {
  return Text::Replace(iconId, "ShopIcon#", "ShopIconNew#");
}

void UIObjectShopItem::OnCreate() { TouchArea::Of(*btnBuy).onClick = {this, &UIObjectShopItem::OnClickBtn}; }

void UIObjectShopItem::Activate(RowPtr<TableHeader_Store_New4> row, const std::string& iconName) {
  Clear();
  m_storeData = std::move(row);
  if (!m_storeData) return;
  m_targetData = TableManager::GetData<TableHeader_ItemBase>(m_storeData->ItemTableID);
  // Leaving here keeps m_targetData null, which is what makes OnClickBtn ignore a card whose item
  // is not in the tables.
  if (!m_targetData) return;

  if (loaderImage) {
    loaderImage->SetUIImage(ObjType::ItemIcons, iconName.empty() ? CardIconName(m_targetData->IconID) : iconName);
  }
  labelName->SetTerm(m_targetData->ItemDisplayName);
  ShowAmount();
  ShowPrice();
  if (sprFrame) {
    sprFrame->SetSpriteName(frameName.front());
    labelName->SetColor(kNameOnFrame);
  }
}

// Drops the rows and the icon only. The labels keep their old text until Activate draws another
// row.
void UIObjectShopItem::Clear() {
  m_storeData = nullptr;
  m_targetData = nullptr;
  if (loaderImage) loaderImage->Clear();
}

void UIObjectShopItem::ShowAmount() {
  // Both lists must hold at least one entry, since front() on an empty vector is undefined.
  const BonusData& bonus = bonusData.front();
  const NoneBonusData& plain = noneBonusData.front();
  bonus.sprBadge->SetColor(kBadgeTint);
  if (bonus.objParticle) bonus.objParticle->SetActive(false);

  // Any difference between the two amounts selects the bonus layout, and exactly one of the two
  // roots ends up active.
  const bool isPromoted = m_storeData->Amount != m_storeData->DefaultAmount;
  bonus.objRoot->SetActive(isPromoted);
  plain.objRoot->SetActive(!isPromoted);
  if (!isPromoted) return plain.labelAmount->SetText(Amount(m_storeData->Amount));
  bonus.labelAmount->SetText(Amount(m_storeData->Amount));
  bonus.labelPrevAmount->SetText(Amount(m_storeData->DefaultAmount));
  bonus.labelBonus->SetText(BonusText(m_storeData->DefaultAmount, m_storeData->Amount));
}

void UIObjectShopItem::ShowPrice() {
  // Turned on first because an earlier product may have left it hidden; the branches without a
  // currency icon hide it again.
  sprMoneyType->Node().SetActive(true);
  // The order decides which price wins: an in-app product shows its store price whatever Cash and
  // Chip hold, and Cash goes before Chip when both are set.
  if (StaticUtil::IsIAP(m_storeData->ID)) {
    sprMoneyType->Node().SetActive(false);
    labelPrice->SetText(TableManager::GetIAPValue(m_storeData));
  } else if (m_storeData->Cash > 0) {
    sprMoneyType->SetSpriteName(CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Cash));
    labelPrice->SetText(Amount(m_storeData->Cash));
  } else if (m_storeData->Chip > 0) {
    sprMoneyType->SetSpriteName(CommonDefines::GetDefaultItemIconName(Enum_ProductFamily::Chips));
    labelPrice->SetText(Amount(m_storeData->Chip));
  } else {
    // A recycled card must not keep the price of the product it showed before.
    sprMoneyType->Node().SetActive(false);
    labelPrice->SetText({});
  }
}

void UIObjectShopItem::OnClickBtn(SceneObject& button) {
  if (!m_storeData || !m_targetData) return;
  SoundManager::Instance().PlayBtnSE(button);
  if (ValidPurchaseItem()) OnCallbackBuyOk();
}

// Tests whether the held count plus one refill stays within MaxAmount, and shows a message if it
// does not. Holding 3 with a refill of 5 passes at a maximum of 8 but not at 7. The refill comes
// from the item's recover row, not from the card's own row; without one, only the held count is
// compared. A player holding none passes at once.
bool UIObjectShopItem::ValidPurchaseItem() const {
  const int held = UserManager::LocalPlayer()->GetCount(m_targetData->ID);
  if (held <= 0) return true;
  const auto refill = TableDataManager::GetShopDataForRecover(m_targetData->ID);
  if (Checked::Add(held, refill ? refill->Amount : 0, "An item's count with a refill") <= m_targetData->MaxAmount) {
    return true;
  }
  PanelPopupMessage::ShowOk({}, Format(Localization::Get("Noti_ItemMaxOut"), m_targetData->MaxAmount));
  return false;
}

// Checks the balance before anything is recorded or sent. A player short of cash or chips is taken
// to the shop category for that currency, and no purchase starts.
void UIObjectShopItem::OnCallbackBuyOk() {
  const Player& player = *UserManager::LocalPlayer();
  if (m_storeData->Cash > 0 && player.Cash() < m_storeData->Cash) {
    return PanelPopupShop::Open(Enum_ShopCategoryType::Cash, true);
  }
  if (m_storeData->Chip > 0 && player.GetDisplayChipValue() < m_storeData->Chip) {
    return PanelPopupShop::Open(Enum_ShopCategoryType::Chip, true);
  }

  // Recorded before either route starts; set afterwards, a quick answer could meet the row of the
  // previous purchase.
  GlobalData::Instance().SetPurchaseStoreData(m_storeData);
  if (StaticUtil::IsIAP(m_storeData->ID)) {
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(m_storeData->ProductID, "", "lobby");
    GoogleAnalytics::SendEventPurchase(m_storeData->ProductID, m_storeData->Amount);
    // In-app products stop here, as their outcome arrives through InAppManager's events. Going on
    // would also request the same row from the game server.
    return;
  }
  // The answer reaches only the callback, so the card tells the shop itself.
  NetworkManager::Instance().RequestPurchaseItem(
      [](const Pack_PurchaseItems& result) {
        // The lambda captures nothing, so it stays valid even if the card is recycled or destroyed
        // before the answer arrives.
        if (result.errCode == ErrCode::ErrorNone) PanelPopupShop::UpdateShownProfile();
      },
      m_storeData->ID);
}
