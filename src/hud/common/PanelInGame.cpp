/*
 * Passes match events and server results on to the item bar, the target display and the notices,
 * adding to what the base panel does. BindMessages ties the result handlers to their protocols,
 * and the match events come in through the other methods. scriptIngameItem is used without a test
 * and has to be set, whereas scriptTarget and scriptIngameNoti may be absent and are tested before
 * use.
 */
#include "hud/common/PanelInGame.h"

#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/items/UIObjectIngameNoti.h"
#include "hud/target/UIObjectTargetIndicator.h"
#include "online/session/MessageBindings.h"
#include "play/match/InGameManager.h"

void PanelInGame::UpdateEnv(int maxFire) {
  Super::UpdateEnv(maxFire);
  scriptIngameItem->SetData();
}

void PanelInGame::Clear() {
  Super::Clear();
  if (scriptTarget) scriptTarget->Clear();
}

void PanelInGame::ReadyToShot() {
  scriptIngameItem->SetItemButton();
  scriptIngameItem->SetItemEffect();
}

void PanelInGame::ResetPlayData() { scriptIngameItem->SetPull(true); }

void PanelInGame::SetNotiReset() {
  if (scriptIngameNoti) scriptIngameNoti->ResetBowNoti();
}

void PanelInGame::SetItemButtonClear() { scriptIngameItem->Clear(); }

void PanelInGame::SetArrowCount() { scriptIngameItem->SetArrowCount(); }

void PanelInGame::BindMessages(MessageBindings& bind) const {
  // Keeps the base panel's own bindings; an override that left this out would lose them.
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Third, &PanelInGame::OnPurchaseItemResult);
  bind.On(GS2CProtocol::UseItemResult, eMethodSequence::Third, &PanelInGame::OnUseItemResult);
  bind.On(GS2CProtocol::UseItemCancelResult, eMethodSequence::Third, &PanelInGame::OnUseItemCancelResult);
  bind.On(GS2CProtocol::RecoverItemResult, eMethodSequence::Third, &PanelInGame::OnRecoverItemResult);
  bind.On(GS2CProtocol::EquipItemResult, eMethodSequence::Third, &PanelInGame::OnEquipResult);
}

void PanelInGame::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  // A failed purchase leaves the buttons and the arrow count as they are.
  if (packet.errCode != ErrCode::ErrorNone) return;
  scriptIngameItem->SetItemButton();
  scriptIngameItem->SetArrowCount();
}

void PanelInGame::OnUseItemResult(const Pack_UseItem& packet) {
  // Results for other players end here, so an opponent's item does not change this player's
  // buttons.
  if (!UserManager::Instance().IsLocalPlayer(packet.sessionID)) return;
  switch (packet.errCode) {
    case ErrCode::ErrorNone: return scriptIngameItem->SetUseBtn(packet.tableID);
    // A reservation arrives as an error code but is no failure: it marks the item's button, and a
    // successful cancel takes the mark off again. Any other code shows the use as failed.
    case ErrCode::ReservedUseItem: return scriptIngameItem->SetReserveBtn(packet.tableID, true);
    default: return scriptIngameItem->SetUseFailed();
  }
}

void PanelInGame::OnUseItemCancelResult(const Pack_UseItem& packet) {
  if (!UserManager::Instance().IsLocalPlayer(packet.sessionID)) return;
  // A failed cancel leaves the reservation mark in place.
  if (packet.errCode != ErrCode::ErrorNone) return scriptIngameItem->SetUseFailed();
  scriptIngameItem->SetReserveBtn(packet.tableID, false);
}

void PanelInGame::OnRecoverItemResult(const Pack_ErroCodeInt32& packet) {
  // Only the error code is read, not which item was recovered, so everything that hangs on the
  // equipment is refreshed.
  if (packet.errCode == ErrCode::ErrorNone) OnEquipmentChanged();
}

void PanelInGame::OnEquipResult(const Pack_ErrCode& packet) {
  if (packet.errCode == ErrCode::ErrorNone) OnEquipmentChanged();
}

void PanelInGame::OnEventEscape() {
  // Without a running match manager the item bar's back state stays untouched.
  if (const auto* match = InGameManager::Instance_noneCreate()) scriptIngameItem->SetBackState(match->IsGamePlaying());
}

void PanelInGame::OnPull(int64_t id, bool isPull) {
  // The item bar follows the local player's bow alone; other players' draws are ignored.
  if (UserManager::Instance().IsLocalPlayer(id)) scriptIngameItem->SetBowDrawn(isPull);
}

void PanelInGame::OnRoundEnd(uint8_t setIndex, bool showRoundResult, const PlayerPtr& winner, bool readyToExtend) {
  // The target display is cleared at the end of every round, whether or not its result is to be
  // shown, and before the base panel handles the end.
  if (scriptTarget) scriptTarget->Clear();
  Super::OnRoundEnd(setIndex, showRoundResult, winner, readyToExtend);
}

void PanelInGame::OnUpdateDurability() {
  if (scriptIngameNoti) scriptIngameNoti->Show();
}

void PanelInGame::UpdateArrow(int left, int max, const RoundInfo* roundInfo, const PlayerPtr& nextPlayer) {
  // The round info is handed on as it comes, without a test for null.
  if (scriptTarget) scriptTarget->UpdateData(left, max, roundInfo, nextPlayer);
}

void PanelInGame::AddHit(bool myTeam, float rateX, float rateY) {
  if (scriptTarget) scriptTarget->AddHit(myTeam, rateX, rateY);
}

void PanelInGame::OnEquipmentChanged() {
  // The bow notice is reset before it is shown; the other way round, the reset would fall on the
  // notice just put up. The arrow count is renewed as well, and this part does not depend on the
  // notice being there.
  SetNotiReset();
  OnUpdateDurability();
  SetArrowCount();
}
