/*
 * Switches the main scene between the phases listed in phaseInfos. OnStart initialises them,
 * enters the first and then releases the held frame. ChangePhase leaves one phase, enters the next
 * and then sets its music and back panel. It shares m_currentPhase and m_prevPhase with
 * RestorePhase and Clear. That one step of memory lets a phase that started a play be entered
 * again with the result as its argument.
 */
#include "play/phases/PhaseManager.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/diagnostics/ExceptionHandler.h"
#include "engine/render/Graphics.h"
#include "lobby/menus/UIObjectMenu.h"
#include "play/phases/BasePhase.h"
#include "play/phases/TutorialManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

constexpr float kMusicFadeInTime = 2;

PhaseManager::Phase FirstPhase() {
  using enum PhaseManager::Phase;
  // Offline play begins at Saga whatever the tutorial's state; otherwise an unfinished tutorial
  // comes before SingleSelect.
  if (GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) return Saga;
  return TutorialManager::Instance().IsCompleteTutorial() ? SingleSelect : Tutorial;
}

std::optional<AttachedSoundData> MusicOf(const BasePhase& phase) {
  return ParseEnum<AttachedSoundData>(phase.defaultInfo.bgmAudioClipName);
}

}  // namespace

void PhaseManager::OnAwaken() {
  if (ExceptionHandler* reports = ExceptionHandler::Instance_noneCreate()) reports->CrashReport_IOS();
  GlobalData::Instance().CheckHighQuality();
  GlobalData::Instance().SetQualityLevel();
}

// The title's last frame may still be held while the lobby was built.
void PhaseManager::OnStart() {
  InitPhase();
  ChangePhase(FirstPhase());
  Graphics::ReleaseFrame();
}

void PhaseManager::InitPhase() {
  for (const PhaseInfo& info : phaseInfos) info.phase->Init();
}

const PhaseManager::PhaseInfo* PhaseManager::Find(Phase phase) const {
  const auto found = std::ranges::find(phaseInfos, phase, &PhaseInfo::type);
  return found != phaseInfos.end() ? &*found : nullptr;
}

BasePhase* PhaseManager::GetPhase(Phase phase) const {
  const PhaseInfo* info = Find(phase);
  return info ? info->phase.Get() : nullptr;
}

void PhaseManager::ChangePhase(Phase phase, const PhaseArgument& arg) {
  // Looked up before anything is torn down, so a refused change leaves the current phase, its
  // popups and its music as they were.
  const PhaseInfo* next = Find(phase);
  if (!next) return Debug::LogError(Format("The scene has no phase {0}", phase));

  if (BasePhase* current = GetPhase(m_currentPhase)) current->Leave(phase);
  UIPopupPanelManager::CloseAll(false);
  // Set before Enter runs, so code called from there already sees the new phase as current, while
  // Leave above still saw the old one.
  m_prevPhase = std::exchange(m_currentPhase, phase);
  UIObjectMenu::ResetState();
  next->phase->Enter(arg);

  if (const auto music = MusicOf(*next->phase)) {
    SoundManager::Instance().PlayBGM(*music, next->phase->defaultInfo.bgmVolume);
  } else {
    SoundManager::Instance().StopBGM();
  }
  if (!next->backPanelName.empty()) UIPopupPanelManager::Play(PopupUI::Instance().GetPanel(next->backPanelName));
  PopupUI::Instance().RestoreTouchDefence();
}

void PhaseManager::RestorePhase(const PhaseArgument& arg) {
  if (m_prevPhase == Phase::None) return;
  ChangePhase(m_prevPhase, arg);
  // ChangePhase has just stored the phase being left: returning from Play to PvPMatcting would
  // make Play the previous one. Emptying it makes a second call do nothing.
  m_prevPhase = Phase::None;
}

void PhaseManager::PlayBGM() const {
  SoundManager& sound = SoundManager::Instance();
  const BasePhase* lobby = GetPhase(Phase::MainMenu);
  const auto music = lobby ? MusicOf(*lobby) : std::nullopt;
  if (!music) return sound.StopBGM();
  sound.FadeInBGM(sound.GetAudioClip(*music), 0, lobby->defaultInfo.bgmVolume, kMusicFadeInTime);
}

void PhaseManager::Clear() {
  UIPopupPanelManager::CloseAll(true);
  if (BasePhase* current = GetPhase(m_currentPhase)) current->Leave(Phase::None);
  m_currentPhase = m_prevPhase = Phase::None;
  UIObjectMenu::ResetState();
  if (auto* sound = SoundManager::Instance_noneCreate()) sound->StopBGM();
}
