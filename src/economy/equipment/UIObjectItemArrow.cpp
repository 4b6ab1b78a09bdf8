/*
 * Draws one item as a card and handles buying or equipping it. Activate chooses the visible
 * buttons and marks from ownership, what is left, what is equipped and the player's level. A click
 * either equips at once and reloads the parent list, or passes through CanPurchase, a confirmation
 * box and CallbackBuyOk, which sends the purchase request. The shop row is looked up by item id at
 * each of these steps rather than stored.
 */
#include "economy/equipment/UIObjectItemArrow.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/PerRun.h"
#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/ItemIcons.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableDataManager.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupShopCommon.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

// Shared by the cards instead of being set on each one, so the latest call to SetParentTransform
// decides which popup they all reload.
struct ParentList {
  Ref<SceneObject> parent;
  Ref<PanelPopupShopCommon> popup;
};

std::shared_ptr<GameItem> Owned(int itemId) { return FindItem(UserManager::Instance().LocalUser()->Items, itemId); }

}  // namespace

void UIObjectItemArrow::SetParentTransform(SceneObject* parent, PanelPopupShopCommon* parentPopup) {
  PerRun<ParentList>() = {parent, parentPopup};
}

// All five buttons share one handler, which tells them apart by address.
void UIObjectItemArrow::OnCreate() {
  for (SceneObject* button :
       {btnBuy.Get(), btnBuySelect.Get(), btnBuyEquiped.Get(), btnSelect.Get(), btnSelectBasic.Get()}) {
    TouchArea::Of(*button).onClick = {this, &UIObjectItemArrow::OnClickBtn};
  }
}

// A null row returns before anything is redrawn, so the card keeps its old look, but OnClickBtn
// then ignores its buttons.
void UIObjectItemArrow::Activate(RowPtr<TableHeader_ItemBase> item) {
  m_targetData = std::move(item);
  if (!m_targetData) return;
  labelItemName->SetTerm(m_targetData->ItemDisplayName);
  ShowEffects();
  for (SceneObject* hidden : {objCash.Get(), btnBuy.Get(), objLock.Get(), objSelect.Get(), objEquiped.Get(),
                              btnSelectBasic.Get(), objEquipedBasic.Get()}) {
    hidden->SetActive(false);
  }

  const auto owned = Owned(m_targetData->ID);
  const bool isEquipped = UserManager::LocalPlayer()->GetEquipId(m_targetData->EquipType) == m_targetData->ID;
  labelAmount->SetColor(Color(0, 0, 0, 1));
  // A nonzero DefaultDurability means the item is counted. With 3 left and not equipped, the card
  // reads "AMOUNT : 3" in kFewColor and offers objSelect; with 0 left it offers btnBuy instead. An
  // equipped item keeps its equipped mark even at 0.
  if (owned && m_targetData->DefaultDurability != 0) {
    labelAmount->SetText(Format("AMOUNT : {0}", owned->DurablePoint));
    if (owned->DurablePoint <= kFewLeft) labelAmount->SetColor(kFewColor);
    (isEquipped ? objEquiped : owned->DurablePoint > 0 ? objSelect : btnBuy)->SetActive(true);
  } else if (owned) {
    labelAmount->SetText("Free");
    (isEquipped ? objEquipedBasic : btnSelectBasic)->SetActive(true);
  } else {
    labelAmount->SetText({});
    btnBuy->SetActive(true);
  }
  // Shown for owned items too, since a counted item can be bought again.
  if (m_targetData->DefaultDurability > 0) ShowPrice();

  // Comes after the ownership branches because it overrides them: below the required level, the
  // buttons they turned on are hidden again. An equipped mark stays.
  if (UserManager::LocalPlayer()->Level < m_targetData->RequiredLevel) {
    objLock->SetActive(true);
    labelLock->SetText(Format("LV. {0}", m_targetData->RequiredLevel));
    for (SceneObject* hidden : {btnBuy.Get(), objSelect.Get(), btnSelectBasic.Get()}) hidden->SetActive(false);
  }
  const auto picture = Resources::Load<Texture>("Textures/" + m_targetData->IconID);
  texItem->SetTexture(picture);
  // The widget takes the picture's own pixel size, so pictures of different shapes are not
  // stretched. A failed load leaves the size as it was.
  if (picture) texItem->SetSize({static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
}

// Uses at most the first two ids of the comma-separated EffectID; further ones are not shown.
void UIObjectItemArrow::ShowEffects() {
  const std::vector<std::string> ids = Text::Split(m_targetData->EffectID, ',');
  const std::pair<Label*, std::pair<SceneObject*, Sprite*>> lines[] = {
      {labelDesc1.Get(), {objStat1.Get(), sprStat1.Get()}}, {labelDesc2.Get(), {objStat2.Get(), sprStat2.Get()}}};
  for (size_t i = 0; i < std::size(lines); ++i) {
    auto [label, gauge] = lines[i];
    // Each line is blanked first, so a missing id, an unknown effect or a Gauge of -1 leaves it
    // empty rather than showing the previous item's effect.
    label->SetText({});
    gauge.first->SetActive(false);
    const auto effect = i < ids.size() ? TableManager::GetData<TableHeader_ItemEffect>(ids[i]) : nullptr;
    if (!effect || effect->Gauge == -1) continue;
    const std::string name(EnumName(effect->EffectType));
    // A nonzero Gauge is a number of steps out of kGaugeSteps: 3 fills 3 / 6, half the bar. The
    // cast keeps the division from being an integer one. At 0 there is no bar and the effect's
    // Value is written as a percentage.
    if (effect->Gauge != 0) {
      label->SetText(name);
      gauge.first->SetActive(true);
      gauge.second->SetFillAmount(static_cast<float>(effect->Gauge) / kGaugeSteps);
    } else {
      label->SetText(Format("{0} {1}%", name, effect->Value));
    }
  }
}

void UIObjectItemArrow::ShowPrice() {
  const auto refill = TableDataManager::GetShopDataForRecover(m_targetData->ID);
  if (!refill) return;
  objCash->SetActive(true);
  // Tested before the chip and cash amounts, because the text of such a row comes from GetIAPValue
  // and not from its price columns.
  if (StaticUtil::IsIAP(refill->ID)) {
    sprCash->SetSpriteName(CommonDefines::GetDefaultItemSmallIconName(Enum_ProductFamily::Cash));
    labelCash->SetText(TableManager::GetIAPValue(refill));
  } else if (refill->Chip > 0) {
    sprCash->SetSpriteName(CommonDefines::GetDefaultItemSmallIconName(Enum_ProductFamily::Chips));
    labelCash->SetText(Format("{0:#,0}", refill->Chip));
  } else if (refill->Cash > 0) {
    sprCash->SetSpriteName(CommonDefines::GetDefaultItemSmallIconName(Enum_ProductFamily::Cash));
    labelCash->SetText(Format("{0:#,0}", refill->Cash));
  }
}

// Refuses silently when there is no shop row or it may not be bought, and with a message when the
// pack would not fit.
bool UIObjectItemArrow::CanPurchase() const {
  const auto refill = TableDataManager::GetShopDataForRecover(m_targetData->ID);
  if (!refill || !UserManager::Instance().IsPurchasable(refill->ID)) return false;
  const auto owned = Owned(m_targetData->ID);
  // The whole pack must fit under MaxAmount. With a maximum of 100 and packs of 10, owning 90
  // passes, as 100 is not above the limit, while 91 gives 101 and is refused. An item not yet
  // owned skips this test.
  if (owned &&
      Checked::Add(owned->DurablePoint, refill->Amount, "an arrow count with a pack") > m_targetData->MaxAmount) {
    PanelPopupMessage::ShowOk({}, Format(Localization::Get("Noti_ItemMaxOut"), m_targetData->MaxAmount));
    return false;
  }
  return true;
}

void UIObjectItemArrow::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (!m_targetData) return;
  if (&button == btnSelect || &button == btnSelectBasic) {
    UserManager::LocalPlayer()->ChangeEquipItem(*m_targetData);
    // The reload lets the other cards drop or gain their equipped marks. The popup is tested
    // because the reference may be empty.
    if (PanelPopupShopCommon* list = PerRun<ParentList>().popup.Get()) list->LoadData(false);
    return;
  }
  if (!CanPurchase()) return;
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage");
  if (!box) return;
  box->SetData(CommonDefines::MessageType::OKCANCEL,
               Format(Localization::Get("MessageBox_BuyReconfirm"), Localization::Get(m_targetData->ItemDisplayName)),
               PanelPopupMessage::Callback{this, &UIObjectItemArrow::CallbackBuyOk});
  UIPopupPanelManager::PlayPopup(box);
}

// Runs when the confirmation box closes. Cancelling and a missing shop row both end here without a
// request.
void UIObjectItemArrow::CallbackBuyOk(bool isOk) {
  const auto refill = isOk ? TableDataManager::GetShopDataForRecover(m_targetData->ID) : nullptr;
  if (!refill) return;
  const Player& player = *UserManager::LocalPlayer();
  const bool isCash = refill->Cash > 0;
  // The price counts as cash whenever Cash is above 0, and only otherwise as chips. A cash price
  // of 50 against a balance of 40 shows the message and sends nothing; a row with neither price
  // passes straight to the request.
  if ((isCash && player.Cash() < refill->Cash) ||
      (!isCash && refill->Chip > 0 && player.GetDisplayChipValue() < refill->Chip)) {
    const std::string currency(EnumName(isCash ? Enum_ItemType::Cash : Enum_ItemType::Chip));
    PanelPopupMessage::ShowOk({}, Format(Localization::Get("MessageBox_NoEnoughCashChips"), currency,
                                         Localization::Get(m_targetData->ItemDisplayName)));
    return;
  }
  AccountNetworkFrame::Instance().RequestPurchaseItem(refill->ID, {}, 0);
}
