#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "core/VolatileComponentSingleton.h"
#include "core/messages/HitInfo.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "play/field/FieldAmbience.h"
#include "play/field/TargetObject.h"
#include "play/shooting/AIShootData.h"

class Animation;
class Camera;
class ColliderCtrl;
struct HitData;
struct RoundInfo;
struct ShootResult;

// The field of the running match: its targets, and the round factors that say which of them stand when.
// FieldQueries.cpp answers questions about them, and FieldPresentation.cpp shows what happens to them.
class FieldManager final : public VolatileComponentSingleton<FieldManager> {
 public:
  using Factor = RowPtr<TableHeader_RoundFactorGroup>;

  // The highest score that one arrow's ring can give (at least 11 when arrows pass through a random target), or -1
  // when the field cannot be built.
  int Load(int seed, RowPtr<TableHeader_FieldData> data);
  bool LoadBG(const RowPtr<TableHeader_FieldData>& data);
  // Its distance; 0 when it was not added.
  float AddTarget(int factor_value, const RowPtr<TableHeader_TargetData>& data);
  void Init() { SetEvents(true); }
  void ClearEvent() { SetEvents(false); }
  void ClearEnvSounds() { m_ambience.StopSounds(); }
  void Clear();

  // Round factors. Each check applies only to a field that counts its way.
  void CheckRoundFactor(int round);
  void CheckShotFactor(int shot);
  void CheckTimeFactor(float elapsed_time);
  const Factor& ActivatedFactor() const { return m_activatedRoundFactor; }
  void ResetAllTargetObjects();

  // Queries
  const std::vector<std::unique_ptr<TargetObject>>& Targets() const { return m_listTargets; }
  TargetObject* FindObject(int id) const;
  TargetObject* FindObject(const Collider* collider) const;
  TargetObject* GetActivatedObject() const;
  SceneObject* GetNearestTargetCenter(int team_index, Vec3 pos) const;
  // In millimetres across the face; TargetObject::kNoDistance when it does not count or is too far.
  std::uint16_t GetLengthToTargetCenter(int team_index, Vec3 pos, const TargetObject* target) const;
  float GetMaxTargetDistance() const;
  bool IsExistCommonTarget() const;
  std::optional<HitInfo> GetNetHitInfo(int team_index, const ShootResult& result) const;
  std::string GetConsumableItemIds() const;
  std::string GetConsumableItemIdsSub() const;
  // The highest ground under a straight (two points) or a curved flight.
  float GetMaxHeight(std::span<const Vec3> pos) const;
  // Where to shoot for that score or, in a shoot-off, for that distance from the centre.
  std::optional<AIShootData> CalcRandomPos(int target_id, int target_score, std::uint16_t distance,
                                           bool shootoff) const;

  // Shots
  void SetSimulateMode(bool enable);
  void SetHitProcess(const HitData& data);
  void PlayMaterialSE(CommonDefines::EnvMaterials mat_type) const;
  void CheckDeadObjects(const std::shared_ptr<Player>& player);

  // Marks the targets that do not count for that team; none for a negative index.
  void CheckTeamTargetEffect(int team_index);
  void BringTargetClose(int teamIndex, float rate);
  void ResetTargetPosition(int teamIndex);
  // Blinks the rings that a bingo player should aim for.
  void SetRecommandScore(int score);
  void ClearRecommandScore();

  // Cameras
  void ShowIntroCamera(CommonDefines::GameMode game_mode);
  void ShowIntroFadeOut();
  void ShowMainCamera();
  // Null during the intro.
  Camera* GetMainCamera() const;

 private:
  void OnAwaken() override { SwitchCameras(false); }

  TargetObject* AddRandomTarget(int factor_value, const RowPtr<TableHeader_TargetData>& data);
  bool Counts(Enum_RoundFactorType type) const;
  void ActivateMatchingFactor(int round);
  void ActivateFactor(Factor factor);
  void SetEvents(bool add);
  void OnRoundStart(const RoundInfo& info);
  void OnChangeFactor(Factor factor);
  void OnTimeScaleChanged(float scale);
  void OnChangeWind(Vec3 windForce) { m_ambience.OnChangeWind(windForce); }

  void SwitchCameras(bool isIntro);
  void PlaceBingoCamera();
  void FreeTeamMarks();
  Sequence BlinkRings(Ref<TargetObject> target, int score);
  Sequence BlinkHint(int score);
  Sequence VibrateForHit(std::int64_t shooterId, int score);
  Sequence MoveCloser(Ref<TargetObject> target, float rate);

  Ref<SceneObject> transTarget;
  Ref<ColliderCtrl> scriptCollider;
  Ref<SceneObject> IntroCamera;
  Ref<Animation> animIntro;
  Ref<SceneObject> MainCamera;

  std::vector<std::unique_ptr<TargetObject>> m_listTargets;
  RowPtr<TableHeader_FieldData> m_activatedFieldData;
  std::vector<Factor> m_listRoundFactors;
  Factor m_activatedRoundFactor;
  std::string m_fieldShapeName;
  FieldAmbience m_ambience;
  std::vector<Ref<SceneObject>> m_listTeamEffect;
  std::map<const TargetObject*, SequenceHandle> m_targetMoves;

  COMPONENT(FieldManager, Component, transTarget, scriptCollider, IntroCamera, animIntro, MainCamera);
};
