/*
 * Loads the pieces an archer holds and fits them together under one root node. UpdateEquip turns a
 * kind of equipment into an item id, the Load method for that kind asks for the model, and the
 * matching callback drops the old piece and attaches the new one. Because the bow may arrive
 * before or after the arrow and the crosshair, both sides call SeatArrow or SeatCrosshair, which
 * make do with the root until the bow's nodes are known. The clip methods go through Players(), so
 * bow and arm get the same orders.
 */
#include "play/shooting/ShooterGear.h"

#include <cmath>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/SceneUtility.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameUI.h"
#include "play/shooting/AimController.h"
#include "play/shooting/ArrowManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/AssetLoaderEquip.h"

namespace {

// Offline and in the tutorial everyone shoots with a new account's equipment.
int ItemIdOf(const Player& player, Enum_EquipType type) {
  // Without a starter row the player's own equipment is used even offline. A kind that is not
  // equipped gives id 0.
  const auto starters = TableManager::GetRows<TableHeader_AccountCreateReward>();
  if (GlobalData::Instance().IsNetPlay() || starters.empty()) {
    const std::shared_ptr<GameItem> item = player.GetEquipGameItem(type);
    return item ? item->TableID : 0;
  }
  const TableHeader_AccountCreateReward& starter = *starters.back();
  switch (type) {
    case Enum_EquipType::Bow: return starter.BowItemID;
    case Enum_EquipType::Arrow: return starter.ArrowItemID;
    case Enum_EquipType::Crosshair: return starter.CrosshairItemID;
    default: return starter.ArmItemID;
  }
}

// The order is min x, max x, min y, max y, and the lower vertical limit is cut harder than the
// others. A row of -20, 20, -10, 10 becomes -15, 15, -5, 7.5.
void InitAimControll(AimController& aim, const TableHeader_BowResource& bow) {
  const Vec4 kShareUsed{0.75f, 0.75f, 0.5f, 0.75f};
  const Vec4 range =
      kShareUsed * (GlobalData::Instance().isFpsCtrl ? Vec4(bow.FpsMinX, bow.FpsMaxX, bow.FpsMinY, bow.FpsMaxY)
                                                     : Vec4(bow.MoveMinX, bow.MoveMaxX, bow.MoveMinY, bow.MoveMaxY));
  aim.Init(range[0], range[1], range[2], range[3]);
}

// Takes the handle by reference and empties it, so a second call for the same piece returns at
// once.
void Discard(Ref<SceneObject>& model) {
  if (!model) return;
  model->SetActive(false);
  model->Destroy();
  model = nullptr;
}

}  // namespace

struct ShooterGear::Loaders {
  AssetLoaderBow bow;
  AssetLoaderCrosshair crosshair;
  AssetLoaderArm arm;
};

ShooterGear::ShooterGear(SceneObject& bowRoot, AimController& aim)
    : m_bowRoot(bowRoot), m_aim(aim), m_loaders(std::make_unique<Loaders>()) {}

// Defined here because Loaders is complete only in this file, and the unique_ptr needs the full
// type to delete it.
ShooterGear::~ShooterGear() = default;

// Only the rival's arrow is ever swapped, and only while there is a common target. Shape rows are
// compared, not item ids, so two items that resolve to the same row count as alike.
bool ShooterGear::IsNeedAlternativeArrow(const std::shared_ptr<Player>& player,
                                         const RowPtr<TableHeader_ArrowResource>& row) {
  if (UserManager::Instance().IsLocalPlayer(player) || !FieldManager::Required().IsExistCommonTarget()) return false;
  const std::shared_ptr<GameItem> localArrow = UserManager::LocalPlayer()->GetEquipGameItem(Enum_EquipType::Arrow);
  return localArrow && row == TableManager::GetItemShapeData<TableHeader_ArrowResource>(localArrow->TableID);
}

void ShooterGear::UpdateEquip(const std::shared_ptr<Player>& player, Enum_EquipType type) {
  // Set before the request goes out, because the callbacks and ShowScope read it to decide whether
  // aim and HUD are touched.
  m_isLocal = UserManager::Instance().IsLocalPlayer(player);
  const int itemId = ItemIdOf(*player, type);
  switch (type) {
    case Enum_EquipType::Bow: return LoadBow(itemId);
    case Enum_EquipType::Arrow: return LoadArrow(player, itemId);
    case Enum_EquipType::Crosshair: return LoadCrosshair(itemId);
    case Enum_EquipType::Arm: return LoadArm(itemId);
    default: return;
  }
}

void ShooterGear::LoadBow(int itemId) {
  const auto row = TableManager::GetItemShapeData<TableHeader_BowResource>(itemId);
  if (!row) return Debug::LogError(Format("Not Exist Bow Item {0}", itemId));
  // The aim range comes from the table row, so it is in force before the model arrives. An unknown
  // item has returned by now and leaves the old bow and range as they were.
  InitAimControll(*m_aim, *row);
  ClearEquip(Enum_EquipType::Bow);
  m_loaders->bow.Clear();
  m_loaders->bow.GetData(row, {this, &ShooterGear::OnResCallbackBow}, SaveFlag::Ingame);
}

void ShooterGear::LoadCrosshair(int itemId) {
  const auto row = TableManager::GetItemShapeData<TableHeader_CrosshairResource>(itemId);
  if (!row) return Debug::LogError(Format("Not Exist Crosshair Data >>{0}", itemId));
  m_loaders->crosshair.Clear();
  m_loaders->crosshair.GetData(row, {this, &ShooterGear::OnResCallbackCrosshair}, SaveFlag::Ingame);
}

void ShooterGear::LoadArm(int itemId) {
  const auto row = TableManager::GetItemShapeData<TableHeader_ArmResource>(itemId);
  if (!row) return Debug::LogError(Format("Not Exist Arm Data >>{0}", itemId));
  m_loaders->arm.Clear();
  m_loaders->arm.GetData(row, {this, &ShooterGear::OnResCallbackArm}, SaveFlag::Ingame);
}

void ShooterGear::LoadArrow(const std::shared_ptr<Player>& player, int itemId) {
  // Remembered so that a later change of the other archer's arrow can be checked against what is
  // on this bow.
  m_isAlternativeApplied =
      IsNeedAlternativeArrow(player, TableManager::GetItemShapeData<TableHeader_ArrowResource>(itemId));
  ArrowManager::Required().GetDisplayArrow(itemId, m_isAlternativeApplied, {this, &ShooterGear::OnResCallbackArrow});
}

void ShooterGear::OnResCallbackBow(RowPtr<TableHeader_BowResource> row, SceneObject* model) {
  // Cleared before the null test, so a failed load leaves the archer without a bow rather than
  // with the old one.
  ClearEquip(Enum_EquipType::Bow);
  if (!model) return;
  Hold(*model);
  m_activatedBow = model;
  m_animBow = model->GetComponentInChildren<Animation>(Include::Inactive);
  m_transCrosshairPos = Utility::FindChild(model, row->CrosshairDummyName);
  m_transArrowPos = Utility::FindChild(model, row->ArrowNodeName);
  const AnimationState* pull = m_animBow ? m_animBow->State(BOW_ANI::kPull) : nullptr;
  // The sign only tells the direction of play, so it is dropped: -1.5 is kept as 1.5. A bow
  // without the clip counts as 1.
  m_fDefaultPullAniSpeed = pull ? std::abs(pull->speed) : 1;

  // The two nodes looked up above must be set by now; pieces that came earlier move from the root
  // to the bow here.
  SeatArrow();
  SeatCrosshair();
  PlayIdle();
  // If the scope is not there yet, the crosshair's callback resets the aim instead.
  if (m_isLocal && m_transScopePos) m_aim->ResetData();
}

void ShooterGear::OnResCallbackCrosshair(RowPtr<TableHeader_CrosshairResource> row, SceneObject* model) {
  ClearEquip(Enum_EquipType::Crosshair);
  if (!model) return;
  Hold(*model);
  m_activatedCrosshair = model;
  m_transScopePos = Utility::FindChild(model, row->AimNodeName);
  // Does nothing while there is no bow; the crosshair then waits at the root, where Hold put it.
  SeatCrosshair();
  if (!m_isLocal) return;
  ShowScope(true);
  m_aim->ResetData();
}

void ShooterGear::OnResCallbackArm(RowPtr<TableHeader_ArmResource>, SceneObject* model) {
  ClearEquip(Enum_EquipType::Arm);
  if (!model) return;
  Hold(*model);
  m_activatedArm = model;
  m_aniArm = model->GetComponentInChildren<Animation>(Include::Inactive);
  // Restarts the bow as well, so an arm that arrives late begins "idle" in step with it.
  PlayIdle();
}

void ShooterGear::OnResCallbackArrow(ArrowObject& arrow) {
  // The same arrow can be handed over again. Freeing it then would give the pool an arrow that is
  // still on the bow.
  if (m_arrowOnBow != &arrow) ClearEquip(Enum_EquipType::Arrow);
  m_arrowOnBow = arrow;
  SeatArrow();
}

void ShooterGear::ClearEquip(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Bow:
      m_animBow = nullptr;
      m_transCrosshairPos = m_transArrowPos = nullptr;
      // Arrow and crosshair may hang from nodes of the bow model. They go back to the root first,
      // or they would be destroyed along with it.
      if (m_arrowOnBow) m_arrowOnBow->SetParent(m_bowRoot);
      if (m_activatedCrosshair) m_activatedCrosshair->SetParent(m_bowRoot);
      return Discard(m_activatedBow);
    case Enum_EquipType::Arrow:
      if (ArrowManager* pool = ArrowManager::Instance_noneCreate()) pool->Free(m_arrowOnBow);
      m_arrowOnBow = nullptr;
      return;
    case Enum_EquipType::Crosshair:
      m_transScopePos = nullptr;
      // The HUD lets go of the scope node before the model that contains it is destroyed.
      ShowScope(false);
      return Discard(m_activatedCrosshair);
    case Enum_EquipType::Arm: m_aniArm = nullptr; return Discard(m_activatedArm);
    default: return;
  }
}

void ShooterGear::Clear() {
  for (const Enum_EquipType type : kKinds) ClearEquip(type);
  m_loaders->bow.Clear();
  m_loaders->crosshair.Clear();
  m_loaders->arm.Clear();
  m_isAlternativeApplied = false;
  // Must come after the loop: clearing the crosshair takes the scope off the HUD only while this
  // is still true.
  m_isLocal = false;
}

void ShooterGear::Hold(SceneObject& model) {
  model.SetParent(m_bowRoot, Keep::LocalPose);
  model.SetLayerRecursively(m_bowRoot->layer);
  model.SetActive(true);
}

// Without a bow node the arrow is shown at the root. Switching it on also undoes HideArrow.
void ShooterGear::SeatArrow() {
  if (!m_arrowOnBow) return;
  m_arrowOnBow->SetDisplayMode(m_transArrowPos ? m_transArrowPos : m_bowRoot);
  m_arrowOnBow->Node().SetActive(true);
}

void ShooterGear::SeatCrosshair() {
  if (!m_activatedCrosshair || !m_transCrosshairPos) return;
  m_activatedCrosshair->SetParent(m_transCrosshairPos, Keep::LocalPose);
  m_activatedCrosshair->SetLocalPosition({});
  m_activatedCrosshair->SetLocalRotation({});
}

// Built anew on each call and without nulls, so callers can loop over it whether bow, arm, both or
// neither are loaded.
std::vector<Animation*> ShooterGear::Players() const {
  std::vector<Animation*> players{m_animBow, m_aniArm};
  std::erase(players, nullptr);
  return players;
}

void ShooterGear::PlayIdle() {
  for (Animation* player : Players()) AniUtility::ResetPlay(player, BOW_ANI::kIdle);
}

void ShooterGear::Play(std::string_view clip) {
  for (Animation* player : Players()) AniUtility::SafePlay(player, clip);
}

void ShooterGear::LetDown() {
  for (Animation* player : Players()) {
    // A pull still under way carries on in its new direction. One that has run out is started
    // again, so that "idle" has a clip to follow.
    if (!player->IsPlaying()) player->Play(BOW_ANI::kPull);
    player->PlayQueued(BOW_ANI::kIdle);
  }
}

void ShooterGear::SetClipSpeed(std::string_view clip, float speed) {
  for (Animation* player : Players()) {
    if (AnimationState* state = player->State(clip)) state->speed = speed;
  }
}

// Speeds go back to 1 so that a reversed or scaled "pull" does not carry over into the next draw.
// The bow's own pull speed stays available from DefaultPullSpeed.
void ShooterGear::Rest() {
  for (Animation* player : Players()) {
    for (AnimationState* state : player->States()) state->speed = 1;
  }
  PlayIdle();
  SeatArrow();
}

float ShooterGear::ClipLength(std::string_view clip) const {
  const AnimationState* state = m_animBow ? m_animBow->State(clip) : nullptr;
  return state ? state->Length() : 0;
}

// A forward "pull" with nothing playing means that the clip has reached its end. While the bow is
// let down the speed is negative, so the answer is false. After Rest the speed is positive too,
// and only the running "idle" keeps it false.
bool ShooterGear::IsFullyDrawn() const {
  const AnimationState* pull = m_animBow ? m_animBow->State(BOW_ANI::kPull) : nullptr;
  return pull && pull->speed > 0 && !m_animBow->IsPlaying();
}

void ShooterGear::Show() {
  if (m_activatedBow) m_activatedBow->SetActive(true);
  if (m_activatedArm) m_activatedArm->SetActive(true);
}

void ShooterGear::HideArrow() {
  if (m_arrowOnBow) m_arrowOnBow->Node().SetActive(false);
}

// Passing null takes the scope off the HUD. The HUD is not created for this, so the call also
// works when there is none.
void ShooterGear::ShowScope(bool isShown) const {
  InGameUI* hud = InGameUI::Instance_noneCreate();
  if (hud && m_isLocal) hud->ShowScope(isShown ? m_transScopePos.Get() : nullptr);
}
