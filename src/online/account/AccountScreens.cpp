/*
 * Carries what the account back end has decided to the panels that show it. Each call fetches the
 * panels concerned, partly through small helpers, and passes the packet on unchanged wherever the
 * fetch yields a panel; a null pointer means that panel is skipped. Nothing is stored here between
 * calls. The profile and online count refreshes look at the current phase before they fetch,
 * whereas the result calls go out in whatever phase the game is in.
 */
#include "online/account/AccountScreens.h"

#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "economy/deals/PanelPopupSpecialOffer.h"
#include "economy/deals/PanelPopupSpecialOfferMulti.h"
#include "economy/equipment/PanelEquipment.h"
#include "economy/rewards/PanelPopupRewardCenterOfferwall2.h"
#include "economy/roulette/PanelPopupRoulette.h"
#include "hud/stage/PanelInGameStage.h"
#include "lobby/saga/PanelPopupStamina.h"
#include "lobby/saga/PanelSagaSelect.h"
#include "lobby/single/PanelSingleSelect.h"
#include "lobby/timerace/PanelPopupReset.h"
#include "lobby/versus/PanelModeSelect.h"
#include "play/match/InGameUI.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "social/friends/PanelPopupExchange.h"

namespace AccountScreens {
namespace {

PanelInGameStage* StageHud() { return PopupUI::Instance().GetPanel<PanelInGameStage>("InGameStage"); }

// The panel of whichever mode is in play: the stage's, or a versus mode's.
PanelInGame* ModeHud() {
  // There may be no InGameUI, for instance outside a match, and a mode panel of another type fails
  // the cast. Both cases give null, which the caller takes as no HUD to tell.
  const InGameUI* ui = InGameUI::Instance_noneCreate();
  return ui ? dynamic_cast<PanelInGame*>(ui->ModePanel()) : nullptr;
}

PanelPopupRewardCenterOfferwall2* RewardCentre() {
  return PopupUI::Instance().GetPanel<PanelPopupRewardCenterOfferwall2>("PanelPopupRewardCenter2");
}

}  // namespace

void UpdateProfile() {
  const PhaseManager* phases = PhaseManager::Instance_noneCreate();
  // Asking for a panel makes it, so without a phase to show them in, these three are not fetched.
  if (!phases || phases->IsCurrentPhase(CommonDefines::Phase::None)) return;

  if (auto* map = PopupUI::Instance().GetPanel<PanelSagaSelect>("PanelSagaSelect")) map->UpdateProfile();
  if (auto* hub = PopupUI::Instance().GetPanel<PanelSingleSelect>("PanelSingleSelect")) hub->UpdateProfile();
  if (auto* equipment = PopupUI::Instance().GetPanel<PanelEquipment>("PanelEquipmentIngame"))
    equipment->UpdateProfile();
}

void UpdateOnlineCount() {
  // Only where the lobby exists: fetching it elsewhere would build it.
  const PhaseManager* phases = PhaseManager::Instance_noneCreate();
  if (!phases || !phases->IsCurrentPhase(CommonDefines::Phase::MainMenu)) return;
  if (auto* lobby = PopupUI::Instance().GetPanel<PanelModeSelect>("PanelModeSelect")) lobby->UpdateOnlineCount();
}

void CloseHeartRecharge() {
  if (UIPopupPanel* popup = PopupUI::Instance().GetPanel("PanelPopupMultiRecharge")) popup->Out();
}

// All receivers get the same packet, refused purchases included, so none may take a call for a
// success of its own product. NetworkManager::UpdateArrowCount also comes through here with a
// default-built packet that belongs to no purchase.
void OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  if (PanelInGameStage* hud = StageHud()) hud->OnPurchaseItemResult(packet);
  if (auto* hearts = PopupUI::Instance().GetPanel<PanelPopupStamina>("PanelPopupStamina")) {
    hearts->OnPurchaseItemResult(packet);
  }
  // A spin bought with chips or cash is spun once it is paid for; a refusal gives the wheel back.
  if (auto* roulette = PopupUI::Instance().GetPanel<PanelPopupRoulette>("PanelPopupRoulette")) {
    roulette->OnPurchaseItemResult(packet);
  }
  if (auto* reset = PopupUI::Instance().GetPanel<PanelPopupReset>("PanelPopupReset")) {
    reset->OnPurchaseItemResult(packet);
  }
  if (auto* offer = PopupUI::Instance().GetPanel<PanelPopupSpecialOffer>("PanelPopupSpecialOffer")) {
    offer->OnPurchaseItemResult(packet);
  }
  if (auto* group = PopupUI::Instance().GetPanel<PanelPopupSpecialOfferMulti>("PanelPopupSpecialOfferMulti")) {
    group->OnPurchaseItemResult(packet);
  }
  // The chip pack offered for a friend battle answers the battle step once it is paid for.
  if (PanelPopupExchange* exchange = PanelPopupExchange::Shown()) exchange->OnPurchaseItemResult(packet);
}

void OnUseItemResult(const Pack_UseItem& packet) {
  // An item can be used in any mode that has a HUD, so this goes to the panel in play; a repair
  // result goes to the stage's HUD alone.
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
