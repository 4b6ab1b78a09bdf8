#include "online/account/AccountScreens.h"

#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "economy/rewards/PanelPopupRewardCenterOfferwall2.h"
#include "hud/stage/PanelInGameStage.h"
#include "lobby/saga/PanelPopupStamina.h"
#include "lobby/saga/PanelSagaSelect.h"
#include "lobby/single/PanelSingleSelect.h"
#include "lobby/timerace/PanelPopupReset.h"
#include "play/match/InGameUI.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"

namespace AccountScreens {
namespace {

PanelInGameStage* StageHud() { return PopupUI::Instance().GetPanel<PanelInGameStage>("InGameStage"); }

// The panel of whichever mode is in play: the stage's, or a versus mode's.
PanelInGame* ModeHud() {
  const InGameUI* ui = InGameUI::Instance_noneCreate();
  return ui ? dynamic_cast<PanelInGame*>(ui->ModePanel()) : nullptr;
}

PanelPopupRewardCenterOfferwall2* RewardCentre() {
  return PopupUI::Instance().GetPanel<PanelPopupRewardCenterOfferwall2>("PanelPopupRewardCenter2");
}

}  // namespace

void UpdateProfile() {
  const PhaseManager* phases = PhaseManager::Instance_noneCreate();
  if (!phases || phases->IsCurrentPhase(CommonDefines::Phase::None)) return;

  if (auto* map = PopupUI::Instance().GetPanel<PanelSagaSelect>("PanelSagaSelect")) map->UpdateProfile();
  if (auto* hub = PopupUI::Instance().GetPanel<PanelSingleSelect>("PanelSingleSelect")) hub->UpdateProfile();
  // TODO(#13): PanelEquipment::UpdateProfile of "PanelEquipmentIngame".
}

void UpdateOnlineCount() {
  // TODO(#14): PanelModeSelect::UpdateOnlineCount of "PanelModeSelect".
}

void CloseHeartRecharge() {
  if (UIPopupPanel* popup = PopupUI::Instance().GetPanel("PanelPopupMultiRecharge")) popup->Out();
}

void OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  if (PanelInGameStage* hud = StageHud()) hud->OnPurchaseItemResult(packet);
  if (auto* hearts = PopupUI::Instance().GetPanel<PanelPopupStamina>("PanelPopupStamina")) {
    hearts->OnPurchaseItemResult(packet);
  }
  if (auto* reset = PopupUI::Instance().GetPanel<PanelPopupReset>("PanelPopupReset"))
    reset->OnPurchaseItemResult(packet);
}

void OnUseItemResult(const Pack_UseItem& packet) {
  if (PanelInGame* hud = ModeHud()) hud->OnUseItemResult(packet);
}

void OnRecoverItemResult(const Pack_ErroCodeInt32& packet) {
  if (PanelInGameStage* hud = StageHud()) hud->OnRecoverItemResult(packet);
}

void OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& packet) {
  if (auto* centre = RewardCentre()) centre->OnNotifyProgressiveVideoADInfo(packet);
}

void OnRewardProgressiveVideoADResult(const Pack_RewardProgressiveVideoADResult& packet) {
  if (auto* centre = RewardCentre()) centre->OnRewardProgressiveVideoADResult(packet);
}

}  // namespace AccountScreens
