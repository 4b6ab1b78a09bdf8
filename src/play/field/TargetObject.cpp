/*
 * Builds a target from its table row and shape, then runs its life: activation, damage, death and
 * perhaps revival. Delayed steps go through the Timer, which calls back CheckDelayEvent, so
 * whatever changes the state first cancels what is pending. Two animation players are kept apart:
 * m_aniCtrl reacts to events such as hits, while m_aniEventCtrl moves the target. Arrows are
 * listed here and carry a holder pointer back, and both sides must change together.
 */
#include "play/field/TargetObject.h"

#include <algorithm>

#include "base/Text.h"
#include "core/SceneUtility.h"
#include "core/account/Player.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "play/effects/EffectManager.h"
#include "play/effects/ShadowPlane.h"
#include "play/match/Timer.h"
#include "play/shooting/ArrowManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/ResourceManager.h"

namespace {

using AniState = CommonDefines::TargetObjAniState;
using Attrib = CommonDefines::TargetAttribs;
using EffectGroup = EffectManager::TargetEffGroupType;

SceneObject* FindNode(SceneObject& model, const std::string& name) {
  return CommonDefines::IsEmptyString(name) ? nullptr : Utility::FindChild(&model, name);
}

void PlayEffect(EffectGroup group, const SceneObject& at, const RowPtr<TableHeader_TargetEffectData>& row) {
  if (EffectManager* effects = EffectManager::Instance_noneCreate()) effects->PlayEffect(group, at.Position(), row);
}

}  // namespace

std::unique_ptr<TargetObject> TargetObject::GetTarget(RowPtr<TableHeader_TargetData> data, SceneObject& parent) {
  const auto shape = TableManager::GetData<TableHeader_TargetShapeData>(data->ShapeID);
  SceneObject* model = shape ? ResourceManager::Instance().GetPoolObject<SceneObject>(shape->ResourceName) : nullptr;
  return model ? std::make_unique<TargetObject>(std::move(data), *shape, *model, parent) : nullptr;
}

// Members are initialised in the order the header declares them: m_targetData must stay ahead of
// the members that read it, and m_life ahead of m_isImmortal. A Life of 0 in the row means the
// target cannot be killed.
TargetObject::TargetObject(RowPtr<TableHeader_TargetData> data, const TableHeader_TargetShapeData& shape,
                           SceneObject& model, SceneObject& parent)
    : width(shape.Width),
      height(shape.Height),
      m_targetData(std::move(data)),
      m_effGroupData(TableManager::GetData<TableHeader_TargetEffectData>(m_targetData->TargetEffectID)),
      m_trans(model),
      m_transArrowRoot(FindNode(model, shape.ArrowRootNodeName)),
      m_life(m_targetData->Life),
      m_isImmortal(m_life == 0) {
  // The model comes from the resource pool, so its parent, rotation, scale and position are all
  // set anew. It stays hidden until Activate.
  model.SetActive(false);
  model.SetParent(&parent, Keep::LocalPose);
  model.SetLocalRotation({});
  model.SetLocalScale(Vec3(1));
  SetPos(m_targetData->PosX, m_targetData->PosY, m_targetData->PosZ);

  SceneObject* center = FindNode(model, shape.ScoreCenterNodeName);
  transCenter = center ? center : &model;
  // The search must include inactive nodes because the model has just been hidden. The first
  // player outside the event node becomes m_aniCtrl; the event node's own player is left for
  // FindEventNode.
  for (Animation* player : model.GetComponentsInChildren<Animation>(Include::Inactive)) {
    if (!m_aniCtrl && player->Node().name != shape.EventNodeName) m_aniCtrl = player;
  }
  FindRings();
  FindHighlights();
  FindEventNode(shape.EventNodeName);
  if (Text::Contains(model.name, "Target")) model.AddComponent<ShadowPlane>().Initialize();
}

// Turns off automatic play so that movement starts only through StartMoving. The clip is loaded
// only if the node lacks it, and is added under the name that CtrlState later looks up.
void TargetObject::FindEventNode(const std::string& name) {
  SceneObject* node = FindNode(*m_trans, name);
  if (!node) return;
  m_aniEventCtrl = node->GetOrAddComponent<Animation>();
  m_aniEventCtrl->playAutomatically = false;
  if (CommonDefines::IsEmptyString(m_targetData->CtrlAniFileName) || CtrlState()) return;
  m_aniEventCtrl->AddClip(ResourceManager::Instance().GetPoolObject<AnimationClip>(m_targetData->CtrlAniFileName),
                          GetCtrlAniName());
}

// The timer holds a pointer to this object, so pending events go first. Arrows may hang under the
// model and return to the pool before it is destroyed. The reset leaves no row and m_isDead true,
// so ID() is 0, IsActivated() is false and a second call finds nothing to destroy.
void TargetObject::Clear() {
  CancelScheduled();
  ClearArrows();
  if (m_trans) {
    m_trans->SetActive(false);
    m_trans->Destroy();
  }
  *this = {};
}

int TargetObject::ID() const { return m_targetData ? m_targetData->ID : 0; }
int TargetObject::GetTotalLife() const { return m_targetData ? m_targetData->Life : 0; }
bool TargetObject::IsCommonTarget() const { return m_targetData && m_targetData->TeamCheck == 0; }
bool TargetObject::GetRandomTarget() const { return m_targetData && m_targetData->IsRandomTarget > 0; }
bool TargetObject::IsStopArrowMoving() const { return !Has(Attrib::IsPenetrative); }
bool TargetObject::Has(Attrib attrib) const { return m_targetData && IsHaveAttrib(m_targetData->Attrib, attrib); }

// TeamCheck counts from 1 while team_index counts from 0: a TeamCheck of 2 matches team_index 1. A
// TeamCheck of 0 accepts both, and a trap counts for no team.
bool TargetObject::CheckTeam(int team_index) const {
  return m_targetData && !Has(Attrib::IsTrap) && (IsCommonTarget() || m_targetData->TeamCheck == team_index + 1);
}

void TargetObject::SetPos(float x, float y, float z) {
  m_trans_ori_pos = {x, y, z};
  ResetPosition();
}

// Leaves m_trans_ori_pos alone, so ResetPosition undoes the change.
void TargetObject::SetChangePos(float z) { m_trans->SetLocalPosition(Vec3(Vec2(m_trans->LocalPosition()), z)); }

void TargetObject::ResetPosition() { m_trans->SetLocalPosition(m_trans_ori_pos); }

SceneObject& TargetObject::ArrowRoot() const { return m_transArrowRoot ? *m_transArrowRoot : *m_trans; }

// Uses the same node that AttachArrow makes the parent, so converted positions fit attached
// arrows.
Vec3 TargetObject::GetAttachPos(Vec3 pos, bool local2world) const {
  return local2world ? ArrowRoot().ToWorldPoint(pos) : ArrowRoot().ToLocalPoint(pos);
}

// Round 3 gives 8. The mask keeps the shift within an int, so rounds 32 apart share a bit: 33
// gives 2, as 1 does.
int TargetObject::GetFactorBitValue(int round) {
  constexpr int kHighestBit = 31;
  return 1 << (round & kHighestBit);
}

// Collects rounds: 1 and then 3 give 2 | 8 = 10. Zero or less empties the set.
void TargetObject::UpdateRoundFactorValue(int round_factor) {
  m_factorValue = round_factor > 0 ? m_factorValue | GetFactorBitValue(round_factor) : 0;
}

// With rounds 1 and 3 set (10), round 3 activates the target and round 2 hides it. A listed round
// restores life and clears arrows even if the target is already standing; with no rounds set, a
// standing target is left as it is.
void TargetObject::CheckSetConditions(int factor_value) {
  if (m_factorValue == 0) {
    if (!IsActivated()) Activate();
  } else if (m_factorValue & GetFactorBitValue(factor_value)) {
    Activate();
  } else {
    SetDeath(nullptr);
  }
}

// Also the way back from death, so it restores everything that damage and death changed, and drops
// a pending event that could otherwise act on the new life.
void TargetObject::Activate() {
  CancelScheduled();
  m_life = GetTotalLife();
  m_isImmortal = m_life == 0;
  m_isDead = false;
  m_trans->SetActive(true);
  ClearArrows();

  // A random target waits for the time given to SetCtrlAniStartDelay, which must therefore be set
  // before this call; others use the delay in their row.
  if (CtrlState() && (GetRandomTarget() || m_targetData->CtrlAniStartDelay != 0)) {
    AniUtility::Reset(m_aniEventCtrl, GetCtrlAniName());
    Schedule(StateEvent::DelayedStart, GetRandomTarget() ? m_aniStartDelay : m_targetData->CtrlAniStartDelay);
  } else {
    StartMoving();
  }
  PlayAnimation(AniState::idle);
  PlayEffect(EffectGroup::Activate, *transCenter, m_effGroupData);
}

// Stopping at 0 matters because IsEmptyHP tests for exactly 0: life 3 less damage 5 gives 0, not
// -2. Death is not triggered here; CheckDeath has to follow.
void TargetObject::SetDamage(int damage) {
  if (!m_isImmortal) m_life = std::max(0, m_life - damage);
  PlayAnimation(AniState::hit);
}

// A penetrative target takes the damage but does not list the arrow. Listing does not set the
// arrow's parent, which AttachArrow does.
bool TargetObject::SetDamage(ArrowObject* arrow, int damage) {
  SetDamage(damage);
  if (!IsStopArrowMoving()) return false;
  if (arrow) ListArrow(*arrow);
  return true;
}

// The m_isDead test keeps further hits on a dying target from adding a second kill mark.
void TargetObject::CheckDeath(const std::shared_ptr<Player>& target_player) {
  if (!m_isDead && IsEmptyHP()) SetDeath(target_player);
}

// Cancelling first keeps a target that dies during its start delay from setting off afterwards.
void TargetObject::SetDeath(const std::shared_ptr<Player>& target_player) {
  CancelScheduled();
  m_isDead = true;
  AniUtility::SafeStop(m_aniEventCtrl);
  if (!target_player) return SetHide();

  PlayEffect(EffectGroup::Death, *transCenter, m_effGroupData);
  // Waits for the longer of the two: a clip of 1.2 and a DeathDelay of 0.5 give 1.2. Without a
  // death clip the delay alone counts.
  Schedule(StateEvent::DeathAni, std::max(PlayAnimation(AniState::death), m_targetData->DeathDelay));
  target_player->AddKillMark(ID());
}

void TargetObject::SetHide() {
  ClearArrows();
  m_trans->SetActive(false);
}

void TargetObject::Schedule(StateEvent event, float delay) {
  Timer::Instance().AddTimerEvent({this, &TargetObject::CheckDelayEvent}, delay, static_cast<int>(event));
}

void TargetObject::CancelScheduled() {
  if (Timer* timer = Timer::Instance_noneCreate()) timer->Clear({this, &TargetObject::CheckDelayEvent});
}

void TargetObject::CheckDelayEvent(int arg) {
  switch (static_cast<StateEvent>(arg)) {
    case StateEvent::DelayedStart: return StartMoving();
    case StateEvent::RegenEvent: return Activate();
    case StateEvent::DeathAni:
      // Revival is tested first, so a target with both attributes is not hidden between death and
      // Activate. With neither, the model stays visible though dead.
      if (Has(Attrib::IsDeathRevival)) return Schedule(StateEvent::RegenEvent, m_targetData->RegenDelay);
      if (Has(Attrib::IsInactiveInDeath)) SetHide();
      return;
    case StateEvent::PlayAniCycle: return;
  }
}

void TargetObject::Hit() { PlayEffect(EffectGroup::Hit, *transCenter, m_effGroupData); }

// Compares squares to save a root, so the reach is about 1.41 units. An offset of (1, 0.9, 0)
// gives 1.81 and reacts; (1, 1, 1) gives 3 and does not.
void TargetObject::PlayReaction(Vec3 hit_pos) {
  constexpr float kNearSquared = 2;
  if (!IsActivated()) return;
  const Vec3 offset = hit_pos - transCenter->Position();
  if (glm::dot(offset, offset) < kNearSquared) PlayAnimation(AniState::reaction);
}

// The clip must bear the enumerator's own name, such as idle or hit.
float TargetObject::PlayAnimation(AniState state) {
  const std::string clip = EnumName(state);
  return m_aniCtrl && m_aniCtrl->State(clip) ? AniUtility::SafePlay(m_aniCtrl, clip) : 0;
}

// Cuts off everything up to the last @ or #: "pack#move" gives "move". Without either sign
// find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole name. An empty file
// name falls back to the player's default clip.
std::string TargetObject::GetCtrlAniName() const {
  if (!m_aniEventCtrl) return {};
  std::string name = m_targetData->CtrlAniFileName;
  if (const auto ownClip = m_aniEventCtrl->DefaultClip(); name.empty() && ownClip) name = ownClip->name;
  return name.substr(name.find_last_of("@#") + 1);
}

AnimationState* TargetObject::CtrlState() const {
  return m_aniEventCtrl ? m_aniEventCtrl->State(GetCtrlAniName()) : nullptr;
}

void TargetObject::StartMoving() {
  if (CtrlState()) AniUtility::ResetPlay(m_aniEventCtrl, GetCtrlAniName());
}

// Sampling applies the pose at that time at once, without the clip having to play.
void TargetObject::SetAniCtrl(float time) {
  AnimationState* state = CtrlState();
  if (!state) return;
  state->time = time;
  m_aniEventCtrl->Sample(state->name);
}

void TargetObject::SetAniCtrlSpeed(float speed) {
  AnimationState* state = CtrlState();
  if (!state) return;
  state->speed = speed;
  if (m_aniEventCtrl->IsPlaying()) m_aniEventCtrl->Sample();
}

void TargetObject::AttachTeamTargetEffect(SceneObject& eff_obj) const {
  eff_obj.SetParent(transCenter, Keep::LocalPose);
  eff_obj.SetLocalPosition(-kForward);
  eff_obj.SetActive(true);
}

void TargetObject::AttachArrow(ArrowObject& arrow) {
  arrow.SetParent(&ArrowRoot());
  ListArrow(arrow);
}

// Leaving the old holder first keeps an arrow on one list only, and once only if it is listed here
// again. It must precede the assignment, since ForgetArrow sets holder to null.
void TargetObject::ListArrow(ArrowObject& arrow) {
  if (arrow.holder) arrow.holder->ForgetArrow(arrow);
  arrow.holder = this;
  m_listArrows.emplace_back(arrow);
}

void TargetObject::ForgetArrow(ArrowObject& arrow) {
  arrow.holder = nullptr;
  std::erase(m_listArrows, &arrow);
}

// The list is emptied before the loop, so a ForgetArrow call while an arrow is being freed cannot
// disturb the iteration.
void TargetObject::ClearArrows() {
  ArrowManager* pool = ArrowManager::Instance_noneCreate();
  for (const Ref<ArrowObject>& arrow : std::exchange(m_listArrows, {})) {
    if (pool) pool->Free(arrow);
  }
}
