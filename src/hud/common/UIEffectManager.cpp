/*
 * Drives the effect layer that the modes share, from loading it for a match to clearing it
 * afterwards. Whose turn it is decides most of it: SetMyTurn stores that, and the scope, the wind
 * readouts, the touch mark and the vibration all consult it. Bingo has its own wind readout and
 * cancel zone, and each place that picks one tests the mode afresh. Marks on the screen need the
 * camera that a panel lends through SetUICamera. Time warnings are held as a level, and clip and
 * sound change when the level does.
 */
#include "hud/common/UIEffectManager.h"

#include <array>
#include <stdexcept>

#include "base/PerRun.h"
#include "core/GlobalData.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"
#include "hud/aim/UIObjectScopeIndicator.h"
#include "hud/aim/UIObjectWindIndicator.h"
#include "hud/common/Replay.h"
#include "hud/common/UIObjectPullCancel.h"
#include "play/match/WindManager.h"
#include "play/shooting/InputHelper.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"

namespace {

using GameMode = CommonDefines::GameMode;
using Sound = AttachedSoundData;

// Indices into scriptWind, so the order must match the list filled in on the layer.
enum WindIndicator { kMainWind, kScopeWind, kBingoWind, kWindIndicatorCount };

constexpr float kWindHandOverTime = 0.2f;  // seconds for the top wind readout to fade out or in

constexpr Sound kSlowHeartbeat = Sound::SE_HEART_01;
constexpr Sound kFastHeartbeat = Sound::SE_HEART_02;

// By AudioClipList
constexpr std::array kSounds{Sound::SE_ClapBig,   Sound::SE_ClapSmall, Sound::UI_SETEND,
                             Sound::UI_RIVALTURN, Sound::SE_GAUGE,     kSlowHeartbeat};

struct Loaded {
  Ref<UIEffectManager> instance;
};

bool IsMode(GameMode mode) { return GlobalData::Instance().game_mode == mode; }
bool IsBingo() { return IsMode(GameMode::PvP_Bingo); }

// Stops the other heartbeat, and never starts this one twice.
void SetHeartbeat(SoundManager& sounds, Sound wanted) {
  // Sound::None matches neither beat, so asking for it stops both.
  for (const Sound beat : {kSlowHeartbeat, kFastHeartbeat}) {
    if (beat != wanted) {
      sounds.StopLoopClip(beat);
    } else if (!sounds.IsPlayingLoopClip(beat)) {
      sounds.PlayLoopClip(beat);
    }
  }
}

}  // namespace

UIEffectManager* UIEffectManager::Instance() { return PerRun<Loaded>().instance; }

// The layer must carry this component, as it is used at once. Clearing it here removes what an
// earlier match left on it.
void UIEffectManager::LoadInstance(SceneObject& layer) {
  layer.SetActive(true);
  Ref<UIEffectManager>& instance = PerRun<Loaded>().instance;
  instance = layer.GetComponent<UIEffectManager>();
  instance->Clear();
}

void UIEffectManager::ClearInstance() {
  // Clears while the layer can still be reached; this is also what silences a heartbeat that is
  // still looping.
  if (Instance()) Instance()->Clear();
  PerRun<Loaded>().instance = nullptr;
}

void UIEffectManager::Clear() {
  ClearWind();
  scriptCancel->Node().SetActive(!IsBingo());
  scriptCancelBingo->Node().SetActive(IsBingo());
  m_UICamera = nullptr;
  m_isMyTurn = false;
  objEffRivalTouch->SetActive(false);
  // Forced, because the stored level may already be None while the clip has yet to be reset.
  ShowTimeoutWarning(WarningLevel::None, true);
  ShowScope(nullptr);
}

void UIEffectManager::SetUICamera(Camera* camera) { m_UICamera = camera; }

Camera* UIEffectManager::UICamera() const { return m_UICamera; }

void UIEffectManager::PlaySound(AudioClipList clip) const {
  // The table follows the enum's order: audioRoundEnd is 2 and gives UI_SETEND. A value outside
  // the table plays nothing.
  if (const auto index = static_cast<size_t>(clip); index < kSounds.size())
    SoundManager::Instance().PlaySE(kSounds[index]);
}

void UIEffectManager::SetMyTurn(bool enable) {
  m_isMyTurn = enable;
  // Without this the last turn's wind would stay on the readouts until the next UpdateWind, and
  // the one on the scope for the whole of a rival's turn.
  ClearWind();
  scriptWind[IsBingo() ? kMainWind : kBingoWind]->Node().SetActive(false);
}

void UIEffectManager::ReadyToShot() { objEffRivalTouch->SetActive(false); }

void UIEffectManager::SetPressUI(bool pressed) {
  // Marks a touch made while it is not the local player's turn. The camera test is needed because
  // ShowMarkAt uses the camera unchecked.
  if (!pressed || m_isMyTurn || !m_UICamera || IsMode(GameMode::Saga) || IsMode(GameMode::Stage)) return;
  PlaySound(AudioClipList::audioRivalTurn);
  ShowMarkAt(*objEffRivalTouch, InputHelper::TouchPos());
}

void UIEffectManager::ShowScope(SceneObject* scope) {
  // In the rival's turn even a real scope is replaced by null, so no ring appears.
  scriptScope->Activate(m_isMyTurn ? scope : nullptr);
  if (!scope) objEffReadyToShot->SetActive(false);
  // Each call closes both cancel zones, even when a scope is being shown, so a zone has to be
  // activated after this call.
  scriptCancel->Clear();
  scriptCancelBingo->Clear();
}

void UIEffectManager::ReadyToShoot(Vec3 aimPos) {
  // The sound does not depend on the camera; only the mark does.
  PlaySound(AudioClipList::audioGaugeComplete);
  if (m_UICamera) ShowMarkAt(*objEffReadyToShot, aimPos);
}

UIObjectPullCancel* UIEffectManager::BtnPullCancel() const { return IsBingo() ? scriptCancelBingo : scriptCancel; }

void UIEffectManager::UpdateWind(Vec3 wind) {
  if (m_isMyTurn) scriptWind[kScopeWind]->UpdateWindData(wind);
  // What the rival's equipment takes off the wind is not shown.
  const Vec3 shown = m_isMyTurn ? wind : WindManager::Instance().GetActivatedWind(1);
  scriptWind[IsBingo() ? kBingoWind : kMainWind]->UpdateWindData(shown);
}

// While the scope carries its own wind readout, the one at the top fades, so that the wind reads once, where the
// player is looking. Both keep the same wind; the top one is there for the times without a scope.
void UIEffectManager::OnLateUpdate() {
  const bool isOnScope = scriptWind[kScopeWind]->Node().IsActiveInHierarchy();
  Widget& top = *scriptWind[IsBingo() ? kBingoWind : kMainWind]->GetComponent<Widget>();
  // The share of the fade that one frame covers: a frame of 0.02 s gives 0.1, so ten frames take
  // the readout from full to hidden. Unscaled time keeps that pace when the game's time is slowed.
  const float step = Time::UnscaledDelta() / kWindHandOverTime;
  top.SetAlpha(Math::MoveTowards(top.GetColor().a, isOnScope ? 0.f : 1.f, step));
}

void UIEffectManager::SetWindEffects(bool enable) {
  if (!objWindEffect) return;
  // Off first, so that an effect already running starts over.
  objWindEffect->SetActive(false);
  objWindEffect->SetActive(enable);
}

void UIEffectManager::UpdateTime(float /*time*/, float rate, bool isTurn) {
  // The ring shows the turn's clock; the round's clock is ignored here.
  if (isTurn) scriptScope->UpdateTurnTime(rate);
}

void UIEffectManager::ClearTimer() { scriptScope->ClearTimer(); }

void UIEffectManager::ShowTimeoutWarning(WarningLevel level, bool setForce) {
  // The level arrives again and again while the clock runs. Going on for an unchanged one would
  // restart the clip and repeat the vibration.
  if (!setForce && level == m_warningLevel) return;
  m_warningLevel = level;
  PlayWarningClip();
  PlayWarningSound();
  // In a race, an experienced player passes Level1 and Level3 and feels both; a newcomer goes on
  // from Level1 to Level2 and Level4 and feels the first alone.
  if (m_isMyTurn && (level == WarningLevel::Level1 || level == WarningLevel::Level3)) {
    HapticManager::Instance().Play(HapticManager::Type::Notification_warning);
  }
}

void UIEffectManager::Validate() const {
  // The wind methods index the list without a check, so a wrong length has to fail here.
  if (scriptWind.size() != kWindIndicatorCount) throw std::invalid_argument("scriptWind needs three indicators");
}

void UIEffectManager::ClearWind() {
  for (UIObjectWindIndicator* indicator : scriptWind) indicator->UpdateWindData(Vec3(0));
}

void UIEffectManager::ShowMarkAt(SceneObject& mark, Vec3 screenPoint) const {
  // Only x and y are kept from the converted point; the mark's depth is set to 0.
  mark.SetPosition({Vec2(m_UICamera->ScreenToWorld(screenPoint)), 0});
  Replay(mark);
}

void UIEffectManager::PlayWarningClip() const {
  // On low quality the clip's object is hidden, but sound and vibration still give the warning.
  aniEffTimeOutWarning->Node().SetActive(GlobalData::Instance().IsHighQuality());
  switch (m_warningLevel) {
    case WarningLevel::None: return AniUtility::Reset(aniEffTimeOutWarning);
    case WarningLevel::Level1:
    case WarningLevel::Level3: return AniUtility::ResetPlay(aniEffTimeOutWarning, "TImeWarning10sec");
    case WarningLevel::Level2:
    case WarningLevel::Level4: return AniUtility::ResetPlay(aniEffTimeOutWarning, "TImeWarning5sec");
  }
}

void UIEffectManager::PlayWarningSound() const {
  // Does without sound if there is no sound manager, rather than relying on one.
  SoundManager* sounds = SoundManager::Instance_noneCreate();
  if (!sounds) return;
  switch (m_warningLevel) {
    case WarningLevel::None: return SetHeartbeat(*sounds, Sound::None);
    case WarningLevel::Level1: return SetHeartbeat(*sounds, kSlowHeartbeat);
    case WarningLevel::Level2: return SetHeartbeat(*sounds, kFastHeartbeat);
    // In a race Level3 comes after Level1, so the slow beat is the one to stop. Level4 can follow
    // Level2, whose fast beat has to end too.
    case WarningLevel::Level3: sounds->StopLoopClip(kSlowHeartbeat); return sounds->PlayClip(Sound::VO_COUNT0);
    case WarningLevel::Level4: SetHeartbeat(*sounds, Sound::None); return sounds->PlayClip(Sound::VO_COUNT0);
  }
}
