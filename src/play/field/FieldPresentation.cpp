/*
 * Shows and sounds what happens on the field: hits, hints, team marks, moving targets and the two
 * cameras. SetHitProcess reacts at once and leaves the blinking and the vibration to sequences
 * that wait first. Effects that can be replaced while they run, the hint and the target moves, are
 * kept by name or handle, and the old one is stopped before a new one starts. Marks come from the
 * pool and go back there.
 */
#include <algorithm>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/effects/EffectManager.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/HitData.h"
#include "shell/animation/AniUtility.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VibratorAndroid.h"

namespace {

using CommonDefines::GameMode;

constexpr float kBlinkDelay = 0.75f;
constexpr char kHintSequence[] = "hint";

template <class Stage>
std::optional<std::string> IntroClipOf() {
  const auto stage = TableManager::GetData<Stage>(GlobalData::Instance().selected_stage_index);
  // No row for the selected stage gives no clip, and the intro then runs without animation or
  // start sound.
  return stage ? std::optional(stage->PreveiwCamera) : std::nullopt;
}

// The numbers of a comma list; those that are missing are 0.
Vec3 ReadVector(std::string_view text) {
  Vec3 vector;
  // Each turn cuts one number off the front of the text, so "1.5,2" gives 1.5, 2 and 0. An entry
  // that cannot be read also becomes 0.
  for (int axis = 0; axis < 3; ++axis) vector[axis] = Text::TryParse<float>(Text::TakeUntil(text, ',')).value_or(0);
  return vector;
}

}  // namespace

void FieldManager::SetHitProcess(const HitData& data) {
  // Without a target the arrow struck something else, and only the stop and the material sound
  // apply.
  if (data.target) {
    const int score = data.target->GetScore(data.scoreIndex);
    data.target->Hit();
    if (GlobalData::Instance().IsHighQuality()) StartSequence(BlinkRings(data.target, score));
    EffectManager::Required().Play(EffectType::ArrowHit, data.hitWorldPos);
    if (data.arrow) StartSequence(VibrateForHit(data.arrow->ShooterID(), score));
  }
  // A miss always stops the arrow; a hit does so only if the target does not let arrows through.
  if (data.arrow && (!data.target || data.target->IsStopArrowMoving())) data.arrow->SetStop(data);
  PlayMaterialSE(static_cast<CommonDefines::EnvMaterials>(data.material));
}

void FieldManager::PlayMaterialSE(CommonDefines::EnvMaterials mat_type) const {
  SoundManager& sound = SoundManager::Instance();
  switch (mat_type) {
    case CommonDefines::EnvMaterials::ground: return sound.PlayClip(AttachedSoundData::SE_MISSGROUND);
    case CommonDefines::EnvMaterials::rock: return sound.PlayClip(AttachedSoundData::SE_MISS_ROCKS);
    case CommonDefines::EnvMaterials::wood: return sound.PlayClip(AttachedSoundData::SE_MISS_WOOD);
    // Other materials make no sound here.
    default: return;
  }
}

Sequence FieldManager::BlinkRings(Ref<TargetObject> target, int score) {
  constexpr int kSwitches = 6;
  constexpr float kInterval = 0.125f;
  co_await Seconds(kBlinkDelay);
  for (int count = 0; count < kSwitches; ++count) {
    // Even counts light the rings and odd ones darken them, so the sixth switch leaves them dark,
    // 1.375 seconds after the hit.
    target->SetScoreHitEffect(score, count % 2 == 0);
    co_await Seconds(kInterval);
  }
}

Sequence FieldManager::VibrateForHit(std::int64_t shooterId, int score) {
  constexpr float kDelay = 0.05f;
  constexpr int kGreatScore = 10;
  co_await Seconds(kDelay);
  // Only the shooter's own device vibrates: strongly from 10 up, briefly for 1 to 9, not at all
  // for 0.
  if (!UserManager::Instance().IsLocalPlayer(shooterId)) co_return;
  if (score >= kGreatScore) {
    VibratorAndroid::Instance().StrongVibrate();
  } else if (score > 0) {
    VibratorAndroid::Instance().OnShortVibrate();
  }
}

void FieldManager::SetRecommandScore(int score) {
  // Otherwise the old and the new score would blink together.
  StopSequence(kHintSequence);
  StartSequence(kHintSequence, BlinkHint(score));
}

void FieldManager::ClearRecommandScore() {
  StopSequence(kHintSequence);
  // The sequence may have been stopped while its rings were lit, so they are all switched off.
  // Hints concern only the first target.
  if (!m_listTargets.empty()) m_listTargets.front()->SetAllScoreHitEffect(false);
}

Sequence FieldManager::BlinkHint(int score) {
  constexpr float kInterval = 0.15f;
  co_await Seconds(kBlinkDelay);
  // Runs until it is stopped or the targets are gone. The list is tested after each wait, because
  // it can be emptied in between.
  for (bool isLit = true; !m_listTargets.empty(); isLit = !isLit) {
    m_listTargets.front()->SetScoreHitEffect(score, isLit);
    co_await Seconds(kInterval);
  }
}

void FieldManager::CheckTeamTargetEffect(int team_index) {
  // Old marks go first, so a negative index just removes them.
  FreeTeamMarks();
  if (team_index < 0) return;
  for (const auto& target : m_listTargets) {
    // Marks go to standing targets that the team's arrows do not count on.
    if (!target->IsActivated() || target->CheckTeam(team_index)) continue;
    SceneObject* mark = ResourceManager::Instance().GetPoolObject<SceneObject>(ResourceManager::TEAMEFFECT_RES_NAME);
    if (!mark) return;
    target->AttachTeamTargetEffect(*mark);
    m_listTeamEffect.emplace_back(mark);
  }
}

void FieldManager::FreeTeamMarks() {
  ResourceManager* pools = ResourceManager::Instance_noneCreate();
  // The exchange empties the list, so no mark is returned twice. Without the pools the marks are
  // merely forgotten.
  for (const Ref<SceneObject>& mark : std::exchange(m_listTeamEffect, {})) {
    if (pools && mark) pools->FreeObject(ResourceManager::TEAMEFFECT_RES_NAME, mark);
  }
}

void FieldManager::BringTargetClose(int teamIndex, float rate) {
  // Stops a move that is still running and puts the target back, so that two sequences never pull
  // at one target.
  ResetTargetPosition(teamIndex);
  for (const auto& target : m_listTargets) {
    if (target->CheckTeam(teamIndex)) m_targetMoves[target.get()] = StartSequence(MoveCloser(*target, rate));
  }
}

void FieldManager::ResetTargetPosition(int teamIndex) {
  for (const auto& target : m_listTargets) {
    if (!target->CheckTeam(teamIndex)) continue;
    // A target that has not moved yet gets a default handle here, so Stop has to accept one.
    m_targetMoves[target.get()].Stop();
    target->ResetPosition();
  }
}

// Each frame covers a larger share of what is left.
Sequence FieldManager::MoveCloser(Ref<TargetObject> target, float rate) {
  constexpr float kArrived = 0.01f;
  const float goal = target->GetOriginPosZ() * rate;
  // An origin of 60 and a rate of 0.5 aim for 30. With frames of 0.02 seconds the steps cover 2, 4
  // and then 6 percent of the rest: 60, 59.4, 58.22.
  for (float z = target->GetOriginPosZ(), pace = 1; z - goal > kArrived; ++pace) {
    target->SetChangePos(z);
    co_await NextFrame();
    z = Math::Lerp(z, goal, Time::Delta() * pace);
  }
  // Lands exactly on the goal, since the loop ends slightly short of it. A rate above 1 skips the
  // loop, and the target stays at its origin.
  target->SetChangePos(std::min(goal, target->GetOriginPosZ()));
}

void FieldManager::SwitchCameras(bool isIntro) {
  // GetMainCamera reads this flag to tell whether the intro is on, so both cameras should be
  // switched together here.
  IntroCamera->SetActive(isIntro);
  MainCamera->SetActive(!isIntro);
}

void FieldManager::ShowIntroCamera(GameMode game_mode) {
  GlobalData::Instance().show_intro_camera = true;
  SwitchCameras(true);
  std::optional<std::string> clip;
  if (game_mode == GameMode::Stage) clip = IntroClipOf<TableHeader_ChallengeData>();
  if (game_mode == GameMode::Saga) clip = IntroClipOf<TableHeader_ChallengeSagaData>();
  // Modes other than Stage and Saga have no clip and only switch the camera.
  if (!clip) return;
  AniUtility::SafePlay(animIntro, *clip);
  SoundManager::Instance().PlayClip(AttachedSoundData::SE_START);
}

void FieldManager::ShowIntroFadeOut() {
  InGameUI::Required().ChallengeStart();
  ShowMainCamera();
}

void FieldManager::ShowMainCamera() {
  GlobalData& session = GlobalData::Instance();
  session.show_intro_camera = false;
  SwitchCameras(false);
  // Bingo replaces the camera's placement with that of its preset; without a preset the camera
  // stays where it is.
  if (session.game_mode == GameMode::PvP_Bingo) PlaceBingoCamera();
}

void FieldManager::PlaceBingoCamera() {
  const auto preset = TableManager::GetData<TableHeader_BingoStagePreset>(InGameManager::Required().GetRandomID());
  if (!preset) return;
  MainCamera->SetLocalPosition(ReadVector(preset->TargetPos));
  // Only the first number counts. It becomes the w of a quaternion whose x is 1, so after
  // normalizing a value of 1 tilts the camera 90 degrees about x.
  MainCamera->SetLocalRotation(glm::normalize(Quat(ReadVector(preset->TargetRot).x, 1, 0, 0)));
}

Camera* FieldManager::GetMainCamera() const {
  return IntroCamera->IsActiveSelf() ? nullptr : MainCamera->GetComponent<Camera>();
}
