/*
 * Offers a chip pack in the middle of a friend-battle step and hands the step its answer. The
 * caller asks IsExistItemToBuy first, which chooses the pack and keeps the notice and callback,
 * and then shows the panel. The panel ends on the purchase result for that pack or on closing, and
 * calls back with the notice and whether the player goes on. OnOut drops the stored state, so
 * every showing needs a new IsExistItemToBuy.
 */
#include "social/friends/PanelPopupExchange.h"

#include <limits>

#include "base/Format.h"
#include "base/PerRun.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/shop/UIObjectShopItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/sound/SoundManager.h"

namespace {

std::int64_t Chips() { return UserManager::LocalPlayer()->GetDisplayChipValue(); }

// Set in OnIn and emptied in OnOut, so Shown gives null between showings.
struct ShownExchange {
  Ref<PanelPopupExchange> panel;
};

}  // namespace

PanelPopupExchange* PanelPopupExchange::Shown() {
  const ShownExchange* shown = FindPerRun<ShownExchange>();
  return shown ? shown->panel.Get() : nullptr;
}

// The members are written only once a pack is found, so a false answer leaves them as they were. A
// venue without a fee also gives false.
bool PanelPopupExchange::IsExistItemToBuy(const FriendVsManager::Noti& data, Answer callback) {
  const std::optional<int> fee = FriendVsManager::GetTotalFee(data->key_value);
  if (!fee) return false;
  // With a fee of 5000 and 3200 chips the shortfall is 1800, so of packs with 1000, 2000 and 5000
  // chips the one with 2000 is chosen.
  const std::int64_t shortfall = *fee - Chips();
  RowPtr<TableHeader_Store_New4> chosen;
  for (const TableManager::StoreItem& pack : TableManager::GetStoreItems(Enum_ItemType::Chip)) {
    if (!pack.store || !UserManager::Instance().IsPurchasable(pack.store->ID)) continue;
    if (pack.store->Amount < shortfall) continue;
    // Between packs of equal amount, the later one in the list wins.
    if (!chosen || pack.store->Amount <= chosen->Amount) chosen = pack.store;
  }
  if (!chosen) return false;
  m_data = data;
  m_callback = std::move(callback);
  m_targetItemData = chosen;
  return true;
}

void PanelPopupExchange::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PlayerData, eMethodSequence::Third, &PanelPopupExchange::OnLocalPlayerData);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Fifth, &PanelPopupExchange::OnPurchaseItemResult);
}

void PanelPopupExchange::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupExchange::OnClickClose};
}

void PanelPopupExchange::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  PerRun<ShownExchange>().panel = this;
  const int venue = m_data ? m_data->key_value : 0;
  std::string emblem;
  std::string background;
  if (TableManager::IsBingoStage(venue)) {
    if (const auto row = TableManager::GetData<TableHeader_BingoStageData>(venue)) {
      emblem = row->EmblemIconName;
      background = row->BGIconName;
    }
  } else if (TableManager::IsRandomStage(venue)) {
    if (const auto row = TableManager::GetData<TableHeader_RandomStageData>(venue)) {
      emblem = row->EmblemIconName;
      background = row->BGIconName;
    }
  } else if (const auto row = TableManager::GetData<TableHeader_PvPStageInfo_New3>(venue)) {
    if (const auto shape = TableManager::GetFieldShapeData(row->FieldDataID)) {
      emblem = shape->EmblemIconName;
      background = shape->BGIconName;
    }
  }
  if (!CommonDefines::IsEmptyString(emblem)) loaderIconEmblem->SetUIImage(ObjType::BgIcon, emblem);
  if (!CommonDefines::IsEmptyString(background)) loaderIconBG->SetUIImage(ObjType::BgIcon, background);
  // A venue without a fee shows the largest int here, not 0, which would read as free entry.
  const int fee = FriendVsManager::GetTotalFee(venue).value_or(std::numeric_limits<int>::max());
  labelEntryfee->SetText(Format("{0:n0}", fee));
  // Fills the chip label at once; later player data messages refresh it through the same method.
  OnLocalPlayerData();
  if (m_targetItemData) scriptShopItem->Activate(m_targetItemData);
}

void PanelPopupExchange::OnOut() {
  Super::OnOut();
  PerRun<ShownExchange>().panel = nullptr;
  m_data.reset();
  m_callback = nullptr;
  m_targetItemData = nullptr;
  loaderIconEmblem->Clear();
  loaderIconBG->Clear();
}

void PanelPopupExchange::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupExchange::OnLocalPlayerData() { labelMyChips->SetText(Format("{0:n0}", Chips())); }

void PanelPopupExchange::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  Debug::LogWarning("Exchange : OnPurchaseItemResult");
  // A failed purchase, or one of another pack, leaves the panel open and the battle step waiting.
  if (packet.errCode != ErrCode::ErrorNone || !m_targetItemData || packet.shopID != m_targetItemData->ID) return;
  const std::optional<int> fee = m_data ? FriendVsManager::GetTotalFee(m_data->key_value) : std::nullopt;
  // The fee is compared with the chips held now, not with the earlier shortfall. A fee of 5000 is
  // playable with 5000 chips and not with 4999.
  const bool playable = fee && *fee - Chips() <= 0;
  // Copied before Out, since OnOut resets both members.
  const Answer callback = m_callback;
  const FriendVsManager::Noti data = m_data;
  Out();
  callback(data, playable);
}

// Closing answers false whatever the player's chips are by then.
void PanelPopupExchange::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  const Answer callback = m_callback;
  const FriendVsManager::Noti data = m_data;
  Out();
  callback(data, false);
}
