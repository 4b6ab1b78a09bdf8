#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/CommonDefines.h"
#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Animation;
class AssetLoaderArrow;
class BaseEffect;
class Player;
class TargetObject;
struct HitData;
struct ShootData;
struct ShootResult;

// An arrow, with its nock at the origin. It has no physics: it replays a computed shot on the game clock and announces
// each hit as it comes to it.
class ArrowObject final : public Component {
 public:
  using ShapeCallback = Delegate<void(ArrowObject&)>;

  ArrowObject();
  ~ArrowObject() override;

  // The largest float for an arrow without speed.
  static float GetTotalFlightTime(Vec3 start, Vec3 dest, float velocity);

  // The model. The callback is called once, when it is in place.
  void Load(RowPtr<TableHeader_ArrowResource> row, ShapeCallback callback, bool use_alternative);
  void ClearShape();
  float Length() const { return m_fLength; }
  Vec3 GetHeadDiffPosFromCenter() const;
  Ref<SceneObject> HeadTrans() const { return transHeader; }
  void SetDisplayMode(SceneObject* parent);
  void SetParent(SceneObject* parent) { Node().SetParent(parent); }

  // The flight
  void Shoot(std::int64_t shooter_id, std::shared_ptr<ShootData> data, float velocity);
  void SetStop(const HitData& data);
  void Stop();
  void Clear(SceneObject* parent);

  // Announces the hits from `index` on that lie before `time`, and gives their number.
  int ExecuteHitEvent(const std::vector<ShootResult>& results, float time, int index);
  // Announces the points of the first `play_index` hits, as far as they are known and not yet announced.
  void CheckHitScoreEvent(const std::shared_ptr<Player>& shooter, int play_index);
  // True while the shot's hit record has not arrived.
  bool CheckScoreEvents();
  const ShootResult* GetTargetShootResult(float flight_time) const;

  std::int64_t ShooterID() const { return m_shooterID; }
  std::uint16_t ShotKey() const;
  void SetShotKey(std::uint16_t key);
  bool IsValidArrow() const;
  bool IsAttached() const { return m_bIsAttached; }
  CommonDefines::EnvMaterials ShootEndMaterial() const { return m_hitEndMat; }

  // The target that lists this arrow among those stuck in it. Kept by TargetObject.
  Ref<TargetObject> holder;

 private:
  // A straight stretch of another archer's flight.
  struct Section {
    const ShootResult* goal = nullptr;  // null: the end of the flight
    Vec3 start;
    float startTime = 0;
  };

  void OnResCallback(RowPtr<TableHeader_ArrowResource> row, SceneObject* model);
  void Fit(SceneObject& model, const TableHeader_ArrowResource& row);

  Sequence Fly(std::shared_ptr<ShootData> shot, bool isCurved);
  Vec3 PointOnCurve(float time) const;
  Vec3 PointOnSection(Section& section, float time) const;

  Ref<SceneObject> transHeader;

  std::unique_ptr<AssetLoaderArrow> m_loader;
  ShapeCallback m_callbackShape;
  Ref<SceneObject> m_objArrowShape;
  Ref<Animation> m_aniShape;
  Ref<SceneObject> m_transShapeHeader;
  float m_fLength = 0;

  std::shared_ptr<ShootData> m_shootData;
  std::int64_t m_shooterID = 0;
  float m_fVelocity = 0;
  int m_hitSubIndex = 0;  // hits whose points have been announced
  CommonDefines::EnvMaterials m_hitEndMat = CommonDefines::EnvMaterials::None;
  bool m_bIsAttached = false;
  bool m_isStopped = false;
  SequenceHandle m_flight;
  Ref<BaseEffect> m_effTrail;
  Ref<BaseEffect> m_effLine;

  COMPONENT(ArrowObject, Component, transHeader);
};
