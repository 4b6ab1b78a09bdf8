// What items and equipment do to the wind, the zoom and the targets' distance.

#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "play/cameras/CameraManager.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "play/match/WindManager.h"
#include "play/shooting/ShooterManager.h"

namespace {

// Sets the strength at rate 1, the wind without any item, beside the strength at the given rate,
// so one log line shows what the rate changes.
std::string DescribeWind(float rate) {
  const WindManager& wind = WindManager::Instance();
  return Format("Wind Power : {0} To {1}", glm::length(wind.GetActivatedWind(1)),
                glm::length(wind.GetActivatedWind(rate)));
}

}  // namespace

void InGameManager::UseGameItem(int itemTableId) {
  if (const PlayerPtr player = GetTurnPlayer()) ProcessItemEffect(player, itemTableId);
}

void InGameManager::UpdateEquipment(bool isLocalPlayer) {
  if (!m_activatedPlayRule) return;
  const PlayerPtr local = UserManager::LocalPlayer();
  const PlayerPtr player = isLocalPlayer ? local : UserManager::Instance().GetOtherPlayer(local);
  if (!player) return;

  scriptShooters->UpdateEquipment(player);
  player->CalcEquipGameItemEffects();
  // Wind and targets follow the turn player alone. A change made by the waiting player gets no
  // further than the recalculation above, until ProcessWaitForShot refreshes the effects in that
  // player's own turn.
  if (player == GetTurnPlayer()) ProcessItemEffect(player);
}

void InGameManager::ApplySensitivity(float rate) {
  if (Shooter* archer = scriptShooters->GetShooter(UserManager::LocalPlayer())) archer->ApplySensitivity(rate);
}

// Without an item it refreshes the effects that are in force.
void InGameManager::ProcessItemEffect(const PlayerPtr& player, int itemTableId) {
  // The zoom belongs to this device's camera, so another player's item must not touch it. The wind
  // and target steps below run for either player.
  if (UserManager::Instance().IsLocalPlayer(player)) CameraManager::Required().ZoomFov = player->ZoomValue();
  const float windRate = player->WindPowerRate();
  Debug::Log(DescribeWind(windRate));

  if (itemTableId == kNoItem) {
    WindManager::Instance().UpdateWindItemEffect(windRate);
    // With false the targets can only go back to their place, at a rate of 0, or stay where an
    // item has put them.
    return BringTargetCloseItemEffect(*player, false);
  }

  const auto item = TableManager::GetItemDetailData<TableHeader_ItemBase>(itemTableId);
  const auto effect = item ? TableManager::GetData<TableHeader_ItemEffect>(item->EffectID) : nullptr;
  if (!effect) return;
  if (effect->EffectType == Enum_EffectType::BringTargetClose) BringTargetCloseItemEffect(*player, true);
  if (effect->EffectType == Enum_EffectType::WindBreak) WindManager::Instance().UpdateWindItemEffect(windRate);
}

void InGameManager::BringTargetCloseItemEffect(const Player& player, bool activate) {
  const float rate = player.TargetCloseDistanceRate();
  // A rate of 0 wins over activate: there is no closeness to apply, so the targets are reset.
  if (rate == 0) {
    fieldManger->ResetTargetPosition(player.TeamIndex);
  } else if (activate) {
    fieldManger->BringTargetClose(player.TeamIndex, rate);
  }
}

void InGameManager::OnChangeFactor(const RowPtr<TableHeader_RoundFactorGroup>& factor) {
  const float windRate = GetEnvWindRate();
  // Logged before CalcWind runs, so the line shows the wind as it was before this factor.
  Debug::Log("OnChangeFactor : " + DescribeWind(windRate));
  WindManager::Instance().CalcWind(factor, windRate);
}
