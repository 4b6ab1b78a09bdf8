/*
 * Ties the players of a match to the two archers in the scene and passes the match's orders on to
 * them. Init fills the list of pairs that GetShooter searches, and Clear empties it, after which
 * calls for those players find no archer. A shot takes an arrow from the pool and may hand the
 * view from the game camera to the CameraManager; ReturnToGameCamera hands it back. One sequence
 * at a time moves the game camera between turns, and the hit and slow-time events start and stop
 * the flight sounds.
 */
#include "play/shooting/ShooterManager.h"

#include <algorithm>
#include <array>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/cameras/CameraManager.h"
#include "play/cameras/IGameCamera.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/match/Timer.h"
#include "play/shooting/ArrowManager.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterGear.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

namespace {

using CommonDefines::FireType;

// Compared with the z of the resting point, not with the length of the flight.
constexpr float kFarDistance = 50;
constexpr float kCameraMoveTime = 0.8f;
constexpr float kFlightSoundFade = 0.25f;
const Vec3 kEye{0, 4, 0};
const Vec3 kFpsEye{0, 0.5f, 0};

// Where the game camera stands, from the stand of the player whose turn it is.
struct Viewpoint {
  Vec3 offset;
  Vec3 angles;
};

// The local player is seen from straight behind, without rotation. The rival is seen from the side
// and slightly turned: team 0 from the right with a negative yaw, the other team from the left
// with a positive one. The offset is added to the stand's position.
Viewpoint ViewpointFor(const std::shared_ptr<Player>& player) {
  const bool isFps = GlobalData::Instance().isFpsCtrl;
  if (UserManager::Instance().IsLocalPlayer(player)) return {isFps ? kFpsEye + kRight * 0.15f : kEye, {}};
  if (player->TeamIndex == 0) {
    return isFps ? Viewpoint{{1.12f, 2, -0.5f}, {7.9f, -6.5f, 0}} : Viewpoint{{2, 3.9f, 0}, {6.1f, -10, 0}};
  }
  return isFps ? Viewpoint{{-1.12f, 2, -0.5f}, {7.9f, 6.5f, 0}} : Viewpoint{{-1.12f, 5.4f, 0}, {7.9f, 9, 0}};
}

int ArrowIdOf(const Player& player) {
  const std::shared_ptr<GameItem> arrow = player.GetEquipGameItem(Enum_EquipType::Arrow);
  return arrow ? arrow->TableID : 0;
}

bool NeedsAlternativeArrow(const std::shared_ptr<Player>& player) {
  return ShooterGear::IsNeedAlternativeArrow(
      player, TableManager::GetItemShapeData<TableHeader_ArrowResource>(ArrowIdOf(*player)));
}

// The hit is stored in the target's own space, so the target has to turn it into a position. If
// nothing stopped the arrow, or the target can't be found, the planned end of the flight is used.
Vec3 RestingPoint(const ShootData& shot) {
  const ShootResult* stop = shot.StoppingResult();
  const TargetObject* target = stop ? FieldManager::Required().FindObject(stop->id) : nullptr;
  return target ? target->GetAttachPos(stop->hitLocalPos, true) : shot.fireDestPos;
}

void PlayFlightSound(const Player& player, FireType type, bool isFar) {
  SoundManager& sound = SoundManager::Instance();
  // The last shot of a set or game gets the slow sound at any distance; the test for a far shot
  // comes after it.
  if (type == FireType::SetEnd || type == FireType::GameEnd) return sound.PlayClip(AttachedSoundData::SE_ARROW_SLOW_01);
  if (!isFar) return;
  const auto arrow = TableManager::GetData<TableHeader_ItemBase>(ArrowIdOf(player));
  const bool isPremium = arrow && arrow->EquipClass == Enum_EquipClass::Premium;
  sound.PlayClip(isPremium ? AttachedSoundData::SE_ARROW_PREMIUM : AttachedSoundData::SE_ARROW_NORMAL);
}

}  // namespace

// Both spans run in parallel, so there must be a position for each player. Whoever is not the
// local player gets the rival's archer.
void ShooterManager::Init(bool use_follow_cam, bool use_slow_cam, std::span<const PlayerPtr> list_players,
                          std::span<const Vec3> init_pos_data) {
  m_useFollowingCam = use_follow_cam;
  m_useSlowingCam = use_slow_cam;
  m_dicShooters.clear();
  for (size_t index = 0; index < list_players.size(); ++index) {
    const PlayerPtr& player = list_players[index];
    const bool isLocal = UserManager::Instance().IsLocalPlayer(player);
    const Ref<Shooter> shooter = isLocal ? localShooter : rivalShooter;
    player->CalcEquipGameItemEffects();
    shooter->SetPlayer(player);
    // Bound before SetShooterPos, which looks the archer up and would otherwise return without
    // placing him.
    m_dicShooters.emplace_back(player, shooter);
    if (isLocal) SetCameraPos(init_pos_data[index]);
    SetShooterPos(player, init_pos_data[index], false);
  }
  // SetShooterPos switched the archers on. They stay hidden until Activate shows those who take
  // part.
  HideShooters();
  // Removed before being added, so a second Init without a Clear does not register the handlers
  // twice.
  SetEvents(false);
  SetEvents(true);
}

void ShooterManager::Clear() {
  if (InGameUI* hud = InGameUI::Instance_noneCreate()) hud->ShowScope(nullptr);
  for (const auto& [player, shooter] : m_dicShooters) shooter->Clear();
  m_dicShooters.clear();
  SetEvents(false);
  m_cameraMove.Stop();
}

void ShooterManager::SetEvents(bool add) {
  EventManager::SetHitEndEvent({this, &ShooterManager::OnHitEndEvent}, add);
  EventManager::SetEndSlowTimeEvent({this, &ShooterManager::OnEndSlowTime}, add);
}

// Compares the player object itself, not its SessionID. Null, or a player who is not bound, gives
// null.
Shooter* ShooterManager::GetShooter(const PlayerPtr& player) const {
  for (const auto& [bound, shooter] : m_dicShooters) {
    if (bound == player) return shooter;
  }
  return nullptr;
}

void ShooterManager::UpdateEquipment(const PlayerPtr& player) {
  if (Shooter* shooter = GetShooter(player)) shooter->UpdateEquipAll();
  // One archer's new arrow can make the other's look the same, or end the likeness. If the local
  // player changes to the rival's arrow on a common target, the rival's flag is still false while
  // true is needed, so his arrow is loaded again.
  const PlayerPtr other = UserManager::Instance().GetOtherPlayer(player);
  Shooter* otherShooter = GetShooter(other);
  // The archer is tested first because NeedsAlternativeArrow dereferences the player, and there
  // may be no other player.
  if (otherShooter && otherShooter->IsAlternativeApplied() != NeedsAlternativeArrow(other)) {
    otherShooter->UpdateEquip(Enum_EquipType::Arrow);
  }
}

void ShooterManager::HideShooters() {
  localShooter->Node().SetActive(false);
  rivalShooter->Node().SetActive(false);
}

// Only the listed players are shown, so an archer left out stays hidden. The first entry is the
// one the camera moves to.
void ShooterManager::Activate(bool animate_cam, std::span<const PlayerPtr> players, std::span<const Vec3> pos_data) {
  HideShooters();
  for (size_t index = 0; index < players.size(); ++index) SetShooterPos(players[index], pos_data[index], false);
  ReturnToGameCamera();
  if (animate_cam && !players.empty()) MoveMainCamera(players.front(), pos_data.front());
}

void ShooterManager::ActivateShooter(const PlayerPtr& player, FireType fire_type) {
  if (Shooter* shooter = GetShooter(player))
    shooter->Activate(fire_type, UserManager::Instance().GetOtherPlayer(player));
}

void ShooterManager::SetShooterPos(const PlayerPtr& player, Vec3 pos, bool move_cam) {
  Shooter* shooter = GetShooter(player);
  if (!shooter) return;
  shooter->Node().SetActive(true);
  shooter->SetPos(pos);
  ResetCameraPos(pos, move_cam);
}

void ShooterManager::ClearShootEvent(const PlayerPtr& player) {
  for (const auto& [bound, shooter] : m_dicShooters) {
    if (!player || bound == player) shooter->ClearShootEvent();
  }
}

void ShooterManager::ResetData(const PlayerPtr& player) {
  Shooter* shooter = GetShooter(player);
  if (!shooter) return;
  shooter->ResetData();
  CameraManager::Required().Off();
}

void ShooterManager::ResetSound(const PlayerPtr& player) {
  if (Shooter* shooter = GetShooter(player)) shooter->ResetSound();
}

// Team 0 is subtracted and the other team added, so the order of the list does not matter. With
// team 0 at x = -2 and the other at x = 3, the result is 2 + 3 = 5.
Vec3 ShooterManager::GetPlayerPosDiff() const {
  Vec3 difference;
  for (const auto& [player, shooter] : m_dicShooters) {
    difference += shooter->Node().LocalPosition() * (player->TeamIndex == 0 ? -1.f : 1.f);
  }
  return difference;
}

void ShooterManager::PullBow(std::int64_t id, bool is_pull) {
  for (const auto& [player, shooter] : m_dicShooters) {
    if (player->SessionID == id) shooter->PullBow(is_pull);
  }
}

void ShooterManager::MakeArrow(Shooter::LaunchCallback callback, const PlayerPtr& player,
                               std::shared_ptr<ShootData> data) {
  Shooter* shooter = GetShooter(player);
  if (!shooter) return Debug::LogError("Not Exist shooter");
  // A hidden archer skips the release: the callback runs at once with the present game time, so
  // the shot still goes ahead. For a player who is not bound it is not called.
  if (shooter->Node().IsActiveInHierarchy()) return shooter->MakeArrow(std::move(callback), std::move(data));
  Debug::LogError("Shooter is Inactived!!");
  callback(Timer::Instance().GetGameTime(), std::move(data), player);
}

void ShooterManager::ShootArrow(const PlayerPtr& player, FireType fire_type, std::shared_ptr<ShootData> data,
                                bool play_move_cam) {
  if (!GetShooter(player)) return;
  // Decided again at the moment of the shot, by the same rule that picks the arrow on the bow. If
  // no arrow is to be had, there is neither sound nor flight.
  ArrowObject* arrow = ArrowManager::Required().GetArrow(ArrowIdOf(*player), NeedsAlternativeArrow(player), false, {});
  if (!arrow) return;
  SoundManager::Instance().PlayClip(AttachedSoundData::SE_SHOOT);
  Debug::Log(Format("{0} arrow speed >> {1}", player->SessionID, player->ArrowSpeed()));
  // The data is passed on without a move because FollowArrow still reads it below.
  arrow->Shoot(player->SessionID, data, player->ArrowSpeed());
  player->FiredArrow = arrow;
  if (play_move_cam && m_useFollowingCam) FollowArrow(*player, fire_type, *data, *arrow);
}

void ShooterManager::FollowArrow(const Player& player, FireType fire_type, const ShootData& data,
                                 const ArrowObject& arrow) {
  const FieldManager& field = FieldManager::Required();
  const SceneObject* nearest = field.GetNearestTargetCenter(player.TeamIndex, data.fireDestPos);
  // An arrow that comes to rest at z = 50 counts as near, one at 50.1 as far. The result chooses
  // the sound here and is also passed to the cameras.
  const bool isFar = RestingPoint(data).z > kFarDistance;
  PlayFlightSound(player, fire_type, isFar);

  // The game camera goes off as the following camera comes on; ReturnToGameCamera does the
  // reverse.
  gameCamera->Node().SetActive(false);
  CameraManager& cameras = CameraManager::Required();
  cameras.On({.id = player.SessionID,
              .fireType = fire_type,
              .fVelocity = player.ArrowSpeed(),
              .targetTrans = arrow.HeadTrans(),
              .startPos = data.firePos,
              .destPos = data.fireDestPos,
              .nearTargetPos = nearest ? nearest->Position() : Vec3(),
              .use_slow_cam = m_useSlowingCam,
              .is_enough_far = isFar});
  cameras.SetGroundMaxHeight(field.GetMaxHeight(std::array{data.firePos, data.fireDirectDestPos, data.fireDestPos}));
}

// It is not known here which flight sound is playing, so each of them is ended. The slow one is
// cut off at once, while the others fade over a quarter of a second.
void ShooterManager::OnHitEndEvent(ArrowObject*) {
  using enum AttachedSoundData;
  SoundManager& sound = SoundManager::Instance();
  sound.StopClip(SE_ARROW_SLOW_01);
  for (const AttachedSoundData flight : {SE_ARROW_NORMAL, SE_ARROW_PREMIUM, SE_ARROW_SLOW_02}) {
    sound.StopFadeOutClip(flight, kFlightSoundFade);
  }
}

void ShooterManager::OnEndSlowTime(bool is_enough_far) {
  if (is_enough_far) SoundManager::Instance().PlayClip(AttachedSoundData::SE_ARROW_SLOW_02);
}

Camera& ShooterManager::GameCamera() const { return *gameCamera; }

// While the intro camera is wanted the game camera is left as it is, but the following camera goes
// off in either case.
void ShooterManager::ReturnToGameCamera() {
  if (!GlobalData::Instance().show_intro_camera) gameCamera->Node().SetActive(true);
  CameraManager::Required().Off();
}

void ShooterManager::ResetCameraPos(Vec3 pos, bool move_cam) {
  if (!move_cam) return;
  // A move still running would overwrite the new position in its next frame.
  m_cameraMove.Stop();
  SetCameraPos(pos);
  ReturnToGameCamera();
}

void ShooterManager::SetCameraPos(Vec3 pos) {
  gameCamera->Node().SetLocalPosition(pos + (GlobalData::Instance().isFpsCtrl ? kFpsEye : kEye));
  gameCamera->Node().SetLocalRotation({});
}

void ShooterManager::MoveMainCamera(const PlayerPtr& turn_player, Vec3 pos) {
  const Viewpoint view = ViewpointFor(turn_player);
  // The position is local to the camera's parent, while the rotation is in world space. Callers of
  // the overload below must keep to the same mix.
  MoveMainCamera(pos + view.offset, Math::Euler(view.angles));
}

void ShooterManager::MoveMainCamera(Vec3 localPos, Quat worldRot) {
  // Two moves at once would both write to the same node, so the old one ends first.
  m_cameraMove.Stop();
  m_cameraMove = StartSequence(coMainCameraLerp(localPos, worldRot));
}

Sequence ShooterManager::coMainCameraLerp(Vec3 localPos, Quat worldRot) {
  SceneObject& eye = gameCamera->Node();
  if (const InGameManager& match = InGameManager::Required(); match.IsPvPMode()) {
    // In PvP the move starts from the camera's place shifted by the gap between the stands,
    // forwards on the first turn and backwards otherwise. With the eye at (0, 4, 0) and a gap of
    // (5, 0, 0), the first turn starts at (5, 4, 0). Other modes skip the loop and jump straight
    // to the end.
    const Vec3 from = eye.LocalPosition() + (match.IsFirstTurn() ? GetPlayerPosDiff() : -GetPlayerPosDiff());
    const Quat fromRotation = eye.Rotation();
    for (float time = 0; time < kCameraMoveTime; time += Time::Delta()) {
      eye.SetLocalPosition(Math::Lerp(from, localPos, time / kCameraMoveTime));
      eye.SetRotation(Math::Slerp(fromRotation, worldRot, time / kCameraMoveTime));
      co_await NextFrame();
    }
  }
  // The loop ends once the time reaches 0.8, without drawing a frame at the full ratio, so the
  // exact end is set here.
  eye.SetLocalPosition(localPos);
  eye.SetRotation(worldRot);
}

void ShooterManager::PlayIntro() { AniUtility::ResetPlay(animIntro); }

void ShooterManager::PlayIntroSkip() {
  animIntro->Stop();
  // A clip cut short can stop anywhere, so the manager's own node is put at the origin explicitly.
  Node().SetPosition({});
}
