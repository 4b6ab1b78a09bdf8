/*
 * Runs an archer's turn: equipping, drawing the bow, working out the shot and launching the arrow.
 * SetPlayer gives the archer a player, and Activate begins the turn for the local player, a
 * computer or a rival who is only watched. Shoot computes the whole shot and announces it, but
 * launches nothing; MakeArrow plays the release and hands the shot to a callback at the launch
 * moment. ResetData stops whatever is still pending and is the common way back to rest, used
 * before each new turn, position or player.
 */
#include "play/shooting/Shooter.h"

#include "base/Random.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "play/effects/EffectManager.h"
#include "play/match/AIManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/Timer.h"
#include "play/match/WindManager.h"
#include "play/shooting/AimController.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/InputManager.h"
#include "play/shooting/ShooterGear.h"
#include "play/shooting/ShotSolver.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VibratorAndroid.h"

namespace {

constexpr float kClipSpeedFactor = 0.475f;
// A fraction of the clip's length: for a clip of 0.8 s the arrow leaves after 0.12 s.
constexpr float kLaunchMoment = 0.15f;  // of the clip "shoot"
constexpr float kLongestComputerPause = 0.5f;
const Vec2 kWaitingSway{2, -5};

void FadeOutLastSetMusic() {
  SoundManager& sound = SoundManager::Instance();
  const SoundManager::Clip music = sound.GetCurrentBGMClip();
  if (music && music->name.find("BGM_LASTSET") != std::string::npos) sound.FadeOutBGM(music, 0, 1, false);
}

}  // namespace

Shooter::Shooter() = default;
Shooter::~Shooter() = default;

ShooterGear& Shooter::Gear() const {
  // Built at first use and bound to both objects, so the two references must be set by then.
  if (!m_gear) m_gear = std::make_unique<ShooterGear>(*transBowRoot, *aimController);
  return *m_gear;
}

const AimController& Shooter::Aim() const { return *aimController; }

bool Shooter::IsLocal() const { return m_activatedPlayer && UserManager::Instance().IsLocalPlayer(m_activatedPlayer); }

void Shooter::SetPlayer(std::shared_ptr<Player> player) {
  Debug::LogWarning(Format("SetActivePlayer : {0} index:{1}", player->NickName(), player->TeamIndex));
  // Must come before the new player is stored: it cleans up for the old one and then empties the
  // field.
  ClearData();
  m_activatedPlayer = std::move(player);
  UpdateEquipAll();
}

void Shooter::SetPos(Vec3 pos) {
  transRoot->SetLocalPosition(pos);
  ResetData();
}

void Shooter::ClearData() {
  // Comes first, because it still has to ask whether the player being removed is the local one.
  ResetData();
  aimController->Clear();
  Gear().Clear();
  m_activatedPlayer = nullptr;
}

void Shooter::Clear() {
  ClearData();
  // Done here for any archer, since Deactivate lets go of the input only for the local player, and
  // by now there is none.
  scriptInput->Clear();
}

void Shooter::UpdateEquipAll() {
  for (const Enum_EquipType type : ShooterGear::kKinds) UpdateEquip(type);
}

void Shooter::UpdateEquip(Enum_EquipType type) {
  if (m_activatedPlayer) Gear().UpdateEquip(m_activatedPlayer, type);
}

void Shooter::ClearEquip(Enum_EquipType type) { Gear().ClearEquip(type); }
bool Shooter::IsAlternativeApplied() const { return Gear().IsAlternativeApplied(); }
bool Shooter::IsCrossHairEquiped() const { return Gear().IsCrossHairEquiped(); }
float Shooter::CurrArrowLength() const { return Gear().Arrow() ? Gear().Arrow()->Length() : 0; }
// The scope if the bow has one, otherwise the bow's root. Aiming and the computed shot both start
// here.
Vec3 Shooter::FireStartPos() const { return (Gear().Scope() ? Gear().Scope() : transBowRoot)->Position(); }

void Shooter::Activate(CommonDefines::FireType type, const std::shared_ptr<Player>& other) {
  if (type == CommonDefines::FireType::None) return Deactivate();
  ResetData();
  // Set only after ResetData, which passes through Deactivate and would switch it off again.
  m_isActivated = true;
  if (IsLocal()) return BeginLocalTurn();

  if (InGameManager::Required().IsAIPlay(m_activatedPlayer->SessionID)) m_computerDraw = StartSequence(PullBowAi());
  // The sideways sway is mirrored by team: 2 for a team index other than 0, -2 for index 0. The
  // other part is -5 for both.
  if (other) aimController->OnPlayerWait({other->TeamIndex != 0 ? kWaitingSway.x : -kWaitingSway.x, kWaitingSway.y});
}

void Shooter::Deactivate() {
  aimController->OnDeactive();
  m_isActivated = false;
  // The drag events are shared: the rival's archer must not switch them off while the player draws.
  if (!IsLocal()) return;
  scriptInput->Clear();
  Gear().ShowScope(false);
  EndAiming();
}

void Shooter::ResetData() {
  ClearShootEvent();
  // A hide still pending from the last shot would otherwise take away the next arrow.
  CancelInvoke(&Shooter::IvkHideArrow);
  m_inputStart = false;
  m_isPulling = false;
  Gear().Rest();
  aimController->ResetData();
  if (IsLocal()) ResetSound();
  StopComputerDraw();
}

void Shooter::ResetSound() {
  // Does not create the sound manager just to silence it.
  if (SoundManager* sound = SoundManager::Instance_noneCreate()) sound->StopLoopClip(AttachedSoundData::SE_READYBREATH);
}

void Shooter::ClearShootEvent() {
  // Both sequences act on this archer later, so they have to end before the turn does.
  m_launch.Stop();
  m_computerDraw.Stop();
  Deactivate();
}

void Shooter::ApplySensitivity(float rate) { aimController->ApplySensitivity(rate); }

void Shooter::PullBow(bool is_active) {
  if (!Gear().IsAnimated()) return;
  Gear().Show();
  Debug::LogWarning(Format(" is_active = {0}", is_active));
  m_isPulling = is_active;

  SoundManager& sound = SoundManager::Instance();
  // Drawing and letting down use the same clip with opposite signs of speed, set before the clip
  // is played. The player must be set here, because the speed depends on him.
  SetBowAniSpeed(BOW_ANI::kPull, is_active ? GetPullSpeed() : -GetPullSpeed());
  if (is_active) {
    sound.PlayClip(AttachedSoundData::SE_READY);
    return Gear().Play(BOW_ANI::kPull);
  }
  sound.StopClip(AttachedSoundData::SE_READY);
  sound.PlayClip(AttachedSoundData::SE_RESET);
  Gear().LetDown();
  if (IsLocal()) ClearCancelButton();
}

float Shooter::GetPullSpeed() const { return Gear().DefaultPullSpeed() * m_activatedPlayer->AimingSpeed(); }

void Shooter::SetBowAniSpeed(std::string_view clip, float speed) {
  // All clip speeds given here are scaled: a default of 1 and an aiming speed of 1.2 end up as 1.2
  // * 0.475 = 0.57.
  Gear().SetClipSpeed(clip, speed * kClipSpeedFactor);
}

Sequence Shooter::PullBowAi() {
  // A random pause of up to half a second, so that a computer does not draw at the very moment its
  // turn begins.
  co_await Seconds(Random::Range(0.f, kLongestComputerPause));
  AIManager::Instance().SetEmoticon(false);
  PullBow(true);
}

void Shooter::StopComputerDraw() {
  m_computerDraw.Stop();
  // The counterpart of PullBowAi, which switches this off. It also runs when no computer was
  // drawing.
  AIManager::Instance().SetEmoticon(true);
}

// From the camera through the firing point, not normalised.
Vec3 Shooter::Sight() const { return FireStartPos() - gameCamera->Node().Position(); }

ShotSolver Shooter::Solver() const {
  const Ref<ArrowObject> arrow = Gear().Arrow();
  // Put together at each call, so it has the wind and equipment of the moment. It needs a player,
  // which both callers check. Without an arrow, length and head offset are zero.
  return {.origin = FireStartPos(),
          .wind = WindManager::Instance().GetActivatedWind(m_activatedPlayer->WindPowerRate()),
          .arrowSpeed = m_activatedPlayer->ArrowSpeed(),
          .arrowLength = CurrArrowLength(),
          .headOffset = arrow ? arrow->GetHeadDiffPosFromCenter() : Vec3()};
}

void Shooter::Shoot(const AIShootData* data) {
  if (!m_activatedPlayer) return;
  StopComputerDraw();
  // With data the shot is the one chosen for a computer; without, it follows the sight.
  const std::shared_ptr<ShootData> shot = data ? Solver().ChosenShot(*data) : Solver().AimedShot(Sight());
  if (!data) FadeOutLastSetMusic();
  m_isPulling = false;
  // Stored before the event, so that listeners already find it with the player.
  m_activatedPlayer->SavedShootData = shot;
  EventManager::ExecuteShootEvent(m_activatedPlayer->SessionID, shot);
}

// Uses the same solver and sight as an aimed shot but announces and stores nothing, so it can be
// asked while aiming.
int Shooter::GetShootScoreSimulation() const { return m_activatedPlayer ? Solver().ScoreOf(Sight()) : 0; }

float Shooter::GetBowShootDelay() const { return Gear().ClipLength(BOW_ANI::kShoot) * kLaunchMoment; }

void Shooter::MakeArrow(LaunchCallback callback, std::shared_ptr<ShootData> data) {
  if (const Ref<SceneObject> nock = Gear().ArrowNode()) {
    EffectManager::Required().Play(EffectType::Fire, nock->Position());
  }
  if (Gear().IsAnimated()) {
    // The arrow on the bow disappears after the same delay as the launch, so the flying one seems
    // to take its place.
    Invoke(&Shooter::IvkHideArrow, GetBowShootDelay());
    Gear().Play(BOW_ANI::kShoot);
  }
  if (IsLocal()) VibratorAndroid::Instance().OnShortVibrate();
  // Kept in m_launch, so that a reset before the launch moment can still stop it.
  m_launch = StartSequence(Launch(std::move(callback), std::move(data)));
}

Sequence Shooter::Launch(LaunchCallback callback, std::shared_ptr<ShootData> data) {
  const float delay = GetBowShootDelay();
  // Worked out before the wait, so the callback gets the planned moment and not that of the frame
  // in which the wait ends. At game time 10.0 with a delay of 0.12 it gets 10.12, even if the
  // frame comes at 10.13.
  const float launchTime = Timer::Instance().GetGameTime() + delay;
  co_await Seconds(delay);
  // The player is read after the wait. He is still the one who shot, because ClearData stops this
  // sequence before it drops him.
  callback(launchTime, data, m_activatedPlayer);
}

void Shooter::IvkHideArrow() { Gear().HideArrow(); }
