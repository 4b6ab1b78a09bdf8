/*
 * Shows the hearts in the local saga record and sells a refill of them. On each showing the record
 * and the network state pick one of three layouts, and the countdown and price are filled in. Buy
 * either opens the platform's purchase, sends the player to the shop for missing currency, or asks
 * the server. No heart is added at that point: the refill waits for the server's purchase result,
 * which also closes the popup.
 */
#include "lobby/saga/PanelPopupStamina.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/PanelPopupShop.h"
#include "economy/store/InAppManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/saga/SagaHearts.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"

int PanelPopupStamina::GetStoreID() { return TableManager::GetConfigValue<int>("ChallengeSaga_Stamina_Full_Item_ID"); }

void PanelPopupStamina::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Second, &PanelPopupStamina::OnPurchaseItemResult);
}

void PanelPopupStamina::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose, btnBuy, btnOk, btnConnect, btnPvpSet}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupStamina::OnClickBtn};
  }
}

void PanelPopupStamina::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const GlobalData& global = GlobalData::Instance();
  const std::optional<JSONSaga> record = global.GetSagaDataInLocal();
  // At most one of the three layouts is on: offline, online with no hearts, or online with some
  // left. Without a record they are all off, and the labels keep their old text.
  objOffline->SetActive(record && !global.IsNetPlay());
  objOnline->SetActive(record && global.IsNetPlay() && record->stamina <= 0);
  objDisable->SetActive(record && global.IsNetPlay() && record->stamina > 0);
  if (!record) return;

  labelStamina->SetText(ToText(record->stamina));
  ShowCountdown(*record);
  ShowPrice();
}

void PanelPopupStamina::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

// Shows just the largest unit that is not zero: 1 hour 25 minutes reads "1h", 45 seconds reads
// "45s". With no rules or no wait to report, the label is emptied.
void PanelPopupStamina::ShowCountdown(const JSONSaga& record) {
  const std::optional<HeartRules> rules = HeartRules::Find();
  const std::optional<TimeSpan> wait = rules ? rules->Wait(record) : std::nullopt;
  if (!wait) return labelTime->SetText({});

  const std::string lead = Localization::Get("Stamina_PurchaseOnline_Time");
  if (wait->Hours() > 0) {
    labelTime->SetText(Format("{0} {1}h", lead, wait->Hours()));
  } else if (wait->Minutes() > 0) {
    labelTime->SetText(Format("{0} {1}min", lead, wait->Minutes()));
  } else if (wait->Seconds() >= 0) {
    labelTime->SetText(Format("{0} {1}s", lead, wait->Seconds()));
  }
}

void PanelPopupStamina::ShowPrice() {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(GetStoreID());
  if (!product) return;
  if (StaticUtil::IsIAP(product->ID)) {
    // A store purchase shows the price text of its IAP entry; the other products show a plain
    // number.
    labelPrice->SetText(TableManager::GetIAPValue(product));
  } else if (const int price = product->Cash > 0 ? product->Cash : product->Chip; price > 0) {
    labelPrice->SetText(ToText(price));
  }
}

void PanelPopupStamina::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnBuy) {
    Buy();
  } else if (&button == btnConnect) {
    BasePhase::ResetApplication();
  } else if (&button == btnPvpSet) {
    // The mode is set before the phase changes, so that the new phase starts with it already in
    // place.
    GlobalData::Instance().game_mode = CommonDefines::GameMode::PvP_Match;
    PhaseManager::Required().ChangePhase(CommonDefines::Phase::PvPSelect);
  } else {
    // The close and OK buttons both end here, and so does the escape key, which passes btnClose.
    Out();
  }
}

void PanelPopupStamina::Buy() {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(GetStoreID());
  if (!product) return;
  const Player& player = *UserManager::LocalPlayer();
  if (StaticUtil::IsIAP(product->ID)) {
    PopupUI::Instance().PlayTouchDefence(PopupUI::INAPP);
    InAppManager::Instance().PurchaseItem(product->ProductID, {}, "lobby");
    GoogleAnalytics::SendEventPurchase(product->ProductID, product->Amount);
  } else if (product->Cash > 0 && player.Cash() < product->Cash) {
    PanelPopupShop::Open(Enum_ShopCategoryType::Cash, true);
  } else if (product->Chip > 0 && player.GetDisplayChipValue() < product->Chip) {
    PanelPopupShop::Open(Enum_ShopCategoryType::Chip, true);
  } else {
    AccountNetworkFrame::Instance().RequestPurchaseItem(product->ID);
  }
}

void PanelPopupStamina::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  // The same message also reports purchases made elsewhere, so the popup must be showing and the
  // result must be a success for the refill's own row. Without the row check, buying something
  // else would fill the hearts.
  if (!IsIn() || packet.errCode != ErrCode::ErrorNone || packet.shopID != GetStoreID()) return;
  GlobalData& global = GlobalData::Instance();
  global.ShowPopupGainedItemStatus(packet.DicUpdatePlayerStat, packet.DicUpdateItemAmount, packet.paybackInfos);
  // The record is read afresh here, since it may have changed between the request and the answer.
  if (const std::optional<JSONSaga> record = global.GetSagaDataInLocal()) SagaHearts::Refill(*record);
  Out();
}
