/*
 * Runs the life cycle that the game's phases share: Init prepares the message listener and leaves
 * the phase inactive, then Enter and Leave switch it on and off around the hooks of the derived
 * phase. Init has to come first, because the other two use the listener it sets up. The answer to
 * a purchase is handled here as well, so a phase need not do it itself.
 */
#include "play/phases/BasePhase.h"

#include <stdexcept>

#include "core/messages/ItemRecords.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/store/InAppManager.h"
#include "engine/widgets/Localization.h"
#include "online/session/MessageBindings.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/friends/FriendVsManager.h"

using CommonDefines::Phase;

void BasePhase::Validate() const {
  // An empty name is allowed and means no music; a name that AttachedSoundData does not know
  // throws.
  const std::string& music = defaultInfo.bgmAudioClipName;
  if (!music.empty() && !ParseEnum<AttachedSoundData>(music))
    throw std::invalid_argument("no music is called " + music);
}

void BasePhase::Init() {
  Listener().Initialize(*this);
  Listener().RemoveListener();
  OnInit();
  SetActive(false);
}

void BasePhase::Enter(const PhaseArgument& arg) {
  SetActive(true);
  // Attached before OnEnter, so an answer to something sent there is not missed. Leave keeps the
  // reverse order, and OnLeave still runs with the listener attached.
  Listener().AddListener();
  OnEnter(arg);
  if (auto* friends = FriendVsManager::Instance_noneCreate()) friends->UpdatePhaseState();
}

void BasePhase::Leave(Phase nextPhase) {
  OnLeave(nextPhase);
  Listener().RemoveListener();
  SetActive(false);
}

void BasePhase::MoveModeSelect() { PhaseManager::Required().ChangePhase(Phase::MainMenu); }

void BasePhase::BindMessages(MessageBindings& bind) const {
  bind.On(GS2CProtocol::PurchaseItemResult, eMethodSequence::Second, &BasePhase::OnPurchaseItemResult);
}

void BasePhase::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  if (packet.errCode != ErrCode::ErrorNone) {
    return PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"));
  }
  InAppManager* store = InAppManager::Instance_noneCreate();
  // The exchange resets the flag as it is read, so it silences one purchase and the next is heard
  // again.
  if (store && std::exchange(store->IsBuySoundDisable, false)) return;

  const auto item = TableManager::GetItemData(packet.shopID);
  const bool isRefill =
      item && item->EquipType == Enum_EquipType::Arrow && PhaseManager::Required().IsCurrentPhase(Phase::Play);
  SoundManager::Instance().PlaySE(isRefill ? AttachedSoundData::SE_BUYTIMEARROW : AttachedSoundData::UI_BUY);
}
