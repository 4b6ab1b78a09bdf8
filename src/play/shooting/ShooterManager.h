#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/CommonDefines.h"
#include "core/VolatileComponentSingleton.h"
#include "play/shooting/Shooter.h"

class Animation;
class ArrowObject;

// Binds the two archers to the players of a match, keeps the game camera with the one whose turn it is, and launches
// their arrows. Players who are not bound are ignored.
class ShooterManager final : public VolatileComponentSingleton<ShooterManager> {
 public:
  using PlayerPtr = std::shared_ptr<Player>;

  void Init(bool use_follow_cam, bool use_slow_cam, std::span<const PlayerPtr> list_players,
            std::span<const Vec3> init_pos_data);
  void Clear();
  Shooter* GetShooter(const PlayerPtr& player) const;
  void UpdateEquipment(const PlayerPtr& player);

  // Turns
  void Activate(bool animate_cam, std::span<const PlayerPtr> players, std::span<const Vec3> pos_data);
  void ActivateShooter(const PlayerPtr& player, CommonDefines::FireType fire_type);
  void SetShooterPos(const PlayerPtr& player, Vec3 pos, bool move_cam);
  // Of every archer when there is no player.
  void ClearShootEvent(const PlayerPtr& player);
  void ResetData(const PlayerPtr& player);
  void ResetSound(const PlayerPtr& player);
  // From the stand of the first team to that of the second.
  Vec3 GetPlayerPosDiff() const;

  // Shots
  void PullBow(std::int64_t id, bool is_pull);
  void MakeArrow(Shooter::LaunchCallback callback, const PlayerPtr& player, std::shared_ptr<ShootData> data);
  void ShootArrow(const PlayerPtr& player, CommonDefines::FireType fire_type, std::shared_ptr<ShootData> data,
                  bool play_move_cam);

  // The game camera
  Camera& GameCamera() const;
  void ReturnToGameCamera();
  void ResetCameraPos(Vec3 pos, bool move_cam);
  void SetCameraPos(Vec3 pos);
  void MoveMainCamera(const PlayerPtr& turn_player, Vec3 pos);
  void MoveMainCamera(Vec3 localPos, Quat worldRot);
  void PlayIntro();
  void PlayIntroSkip();

 private:
  void SetEvents(bool add);
  void OnHitEndEvent(ArrowObject* arrow);
  void OnEndSlowTime(bool is_enough_far);

  void HideShooters();
  void FollowArrow(const Player& player, CommonDefines::FireType fire_type, const ShootData& data,
                   const ArrowObject& arrow);
  Sequence coMainCameraLerp(Vec3 localPos, Quat worldRot);

  Ref<Shooter> localShooter;
  Ref<Shooter> rivalShooter;
  Ref<Camera> gameCamera;
  Ref<Animation> animIntro;

  bool m_useFollowingCam = false;
  bool m_useSlowingCam = false;
  std::vector<std::pair<PlayerPtr, Ref<Shooter>>> m_dicShooters;
  SequenceHandle m_cameraMove;

  COMPONENT(ShooterManager, Component, localShooter, rivalShooter, gameCamera, animIntro);
};
