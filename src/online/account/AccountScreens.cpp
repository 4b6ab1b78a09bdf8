#include "online/account/AccountScreens.h"

#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"

namespace AccountScreens {

void UpdateProfile() {
  const PhaseManager* phases = PhaseManager::Instance_noneCreate();
  if (!phases || phases->IsCurrentPhase(CommonDefines::Phase::None)) return;

  // TODO(#10): PanelSagaSelect::UpdateProfile of "PanelSagaSelect".
  // TODO(#12): PanelSingleSelect::UpdateProfile of "PanelSingleSelect".
  // TODO(#13): PanelEquipment::UpdateProfile of "PanelEquipmentIngame".
}

void UpdateOnlineCount() {
  // TODO(#12): PanelModeSelect::UpdateOnlineCount of "PanelModeSelect".
}

void CloseHeartRecharge() {
  if (UIPopupPanel* popup = PopupUI::Instance().GetPanel("PanelPopupMultiRecharge")) popup->Out();
}

void OnPurchaseItemResult(const Pack_PurchaseItems& /*packet*/) {
  // TODO(#10): the handler of this name of "InGameStage".
}

void OnUseItemResult(const Pack_UseItem& /*packet*/) {
  // TODO(#14): tell the panel of the versus mode in play instead.
  // TODO(#10): the handler of this name of "InGameStage".
}

void OnRecoverItemResult(const Pack_ErroCodeInt32& /*packet*/) {
  // TODO(#10): the handler of this name of "InGameStage".
}

void OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& /*packet*/) {
  // TODO(#13): the handler of this name of "PanelPopupRewardCenter2".
}

void OnRewardProgressiveVideoADResult(const Pack_RewardProgressiveVideoADResult& /*packet*/) {
  // TODO(#13): the handler of this name of "PanelPopupRewardCenter2".
}

}  // namespace AccountScreens
