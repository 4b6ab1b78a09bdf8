#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "core/CommonDefines.h"
#include "core/tables/RowsFwd.h"

class Animation;
class ArrowObject;
class Collider;
class MeshCollider;
class Player;
class SceneObject;
struct AnimationState;

// One target on the field: its model, what its rings score, its life, and the arrows stuck in it. The rings and the
// points to aim at are in TargetRings.cpp.
class TargetObject final : public Trackable {
 public:
  struct AimPoint {
    Ref<MeshCollider> ring;  // none for a miss
    Vec3 point;
  };

  static constexpr std::uint16_t kNoDistance = 0xFFFF;

  // Builds it hidden. Null when its shape row or its model is missing.
  static std::unique_ptr<TargetObject> GetTarget(RowPtr<TableHeader_TargetData> data, SceneObject& parent);
  static int GetFactorBitValue(int round);
  static bool IsHaveAttrib(int value, CommonDefines::TargetAttribs attrib) { return value & static_cast<int>(attrib); }

  TargetObject(RowPtr<TableHeader_TargetData> data, const TableHeader_TargetShapeData& shape, SceneObject& model,
               SceneObject& parent);
  // Destroys the model and gives its arrows back to the pool.
  void Clear();

  // What it is
  int ID() const;
  const RowPtr<TableHeader_TargetData>& Data() const { return m_targetData; }
  bool IsCommonTarget() const;
  bool GetRandomTarget() const;
  bool IsStopArrowMoving() const;
  // Whether a hit counts for that team.
  bool CheckTeam(int team_index) const;

  // Where it stands
  void SetPos(float x, float y, float z);
  void SetChangePos(float z);
  void ResetPosition();
  float GetOriginPosZ() const { return m_trans_ori_pos.z; }
  // Between the world and the space in which stuck arrows hang.
  Vec3 GetAttachPos(Vec3 pos, bool local2world) const;

  // When it stands. Without any round it stands in all of them.
  void UpdateRoundFactorValue(int round_factor);
  void CheckSetConditions(int factor_value);

  // Life and death
  void Activate();
  // True when the arrow stays in the target.
  bool SetDamage(ArrowObject* arrow, int damage);
  void SetDamage(int damage);
  void CheckDeath(const std::shared_ptr<Player>& target_player);
  // Without a player it just disappears.
  void SetDeath(const std::shared_ptr<Player>& target_player);
  void SetHide();
  int GetLife() const { return m_life; }
  int GetTotalLife() const;
  bool IsActivated() const { return !m_isDead && !IsEmptyHP(); }
  bool IsEmptyHP() const { return !m_isImmortal && m_life == 0; }

  // Clips and effects
  void Hit();
  void PlayReaction(Vec3 hit_pos);
  // The clip's length; 0 when the model has no such clip.
  float PlayAnimation(CommonDefines::TargetObjAniState state);
  std::string GetCtrlAniName() const;
  void SetCtrlAniStartDelay(float time) { m_aniStartDelay = time; }
  void SetAniCtrl(float time);
  void SetAniCtrlSpeed(float speed);
  void AttachTeamTargetEffect(SceneObject& eff_obj) const;

  // Arrows
  void AttachArrow(ArrowObject& arrow);
  void ForgetArrow(ArrowObject& arrow);
  void ClearArrows();

  // Rings. Their colliders are on only while a shot is worked out.
  TargetObject* FindObject(const Collider* collider);
  int GetScoreIndex(const Collider* collider) const;  // -1 for what is no ring of this target
  int GetScore(int score_index) const;
  int GetScore(int score_index, bool& is_x10) const;
  bool IsX10(int score_index) const;
  void GetScoreRange(int& min, int& max) const;
  std::uint8_t GetColliderMaterial(int score_index) const;
  void SetColliders(bool enable) { SetCollider(enable && IsActivated()); }
  void SetCollider(bool enable);
  void SetScoreHitEffect(int score, bool enable);
  void SetAllScoreHitEffect(bool enable);

  // A point on a ring worth that much, or that many millimetres from the centre; else one beside the target.
  AimPoint GetRandomPosFromScore(int target_score, bool simulation) const;
  AimPoint GetRandomPosFromDistance(std::uint16_t distance);

  Ref<SceneObject> transCenter;
  float width = 0;
  float height = 0;

 private:
  enum class StateEvent { PlayAniCycle, DeathAni, RegenEvent, DelayedStart };

  struct Ring {
    Ref<MeshCollider> collider;
    int scoreIndex = 0;
  };

  TargetObject() = default;

  void FindRings();
  void FindHighlights();
  void FindEventNode(const std::string& name);
  MeshCollider* FindRing(int score_index) const;
  Vec3 RingNormal() const;
  float DrawMissRadius() const;

  bool Has(CommonDefines::TargetAttribs attrib) const;
  SceneObject& ArrowRoot() const;
  AnimationState* CtrlState() const;
  void StartMoving();
  void ListArrow(ArrowObject& arrow);
  void Schedule(StateEvent event, float delay);
  void CancelScheduled();
  void CheckDelayEvent(int arg);

  RowPtr<TableHeader_TargetData> m_targetData;
  RowPtr<TableHeader_TargetEffectData> m_effGroupData;
  Ref<SceneObject> m_trans;
  Ref<SceneObject> m_transArrowRoot;
  Ref<Animation> m_aniCtrl;       // idle, hit, death
  Ref<Animation> m_aniEventCtrl;  // its way across the field
  Vec3 m_trans_ori_pos;
  int m_life = 0;
  bool m_isImmortal = false;
  bool m_isDead = true;
  int m_factorValue = 0;
  float m_aniStartDelay = 0;
  std::vector<Ref<ArrowObject>> m_listArrows;
  std::vector<Ring> m_rings;
  std::map<int, std::vector<Ref<SceneObject>>> m_dicScoreEff;  // by points
};
