#include "play/phases/PhaseSinglePlay.h"

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "engine/render/Graphics.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using CommonDefines::Phase;

namespace {
constexpr float kLoadingPopupDelay = 1;
// Past that, the map is drawn again, under the popup that says the stage is still loading.
constexpr std::chrono::milliseconds kHeldMap{1000};
// The match's last frame waits at most that long for its result.
constexpr std::chrono::milliseconds kHeldMatch{1000};
// The seed with which the field will pick its target groups, so that it is their assets that are loaded.
constexpr int kSinglePlaySeed = 0;
}  // namespace

// The field and its interface are gone by now: the match's last frame stays on the screen until the result covers
// it, rather than a bare world for a frame.
void PhaseSinglePlay::OnEnter(const PhaseArgument& arg) {
  const auto* result = std::get_if<StageResult>(&arg);
  if (result) {
    Graphics::HoldFrame(kHeldMatch, Graphics::NextScreen::Apart);
    m_resultData = *result;
  }
  ChangeState(result ? State::ShowResult : State::StageEnter);
}

void PhaseSinglePlay::OnLeave(Phase nextPhase) {
  m_targetState = State::None;
  CancelAllInvokes();
  if (nextPhase != Phase::Play) m_loader.Clear();
}

bool PhaseSinglePlay::ClickBack(UIObjectMenu::ActType type) {
  if (type == UIObjectMenu::ActType::MainMenu) PhaseManager::Required().ChangePhase(Phase::SingleSelect);
  return true;
}

void PhaseSinglePlay::ChangeState(State target, float delay) {
  Debug::LogWarning(Format("{0} ChangeState : {1}", ClassName(), target));
  m_targetState = target;
  CancelInvoke(&PhaseSinglePlay::IvkChangeState);
  Invoke(&PhaseSinglePlay::IvkChangeState, delay);
}

void PhaseSinglePlay::IvkChangeState() {
  switch (m_targetState) {
    case State::None: return;
    case State::StageEnter:
    case State::NextStageEnter:
    case State::Finish: return ShowMap(m_targetState);
    case State::AssetLoad: return LoadAssets();
    case State::ReadyToStart: return LoadMatch();
    case State::StartPlay: return StartPlay();
    case State::ShowResult:
      SoundManager::Instance().StopAll();
      ShowResult(std::exchange(m_resultData, {}));
      return Graphics::ReleaseFrame();
  }
}

std::optional<PhaseSinglePlay::Stage> PhaseSinglePlay::SelectedStage() const {
  const std::optional<Stage> stage = FindStage(GlobalData::Instance().selected_stage_index);
  if (!stage) Debug::LogError("Not Exist Challenge Data!!");
  return stage;
}

// The map stays on the screen as it was while the stage is built, and its pictures leave the card first, the sheet of
// the lobby's interface too: a stage's interface has a sheet of its own, and only a popup brings it back.
void PhaseSinglePlay::LoadAssets() {
  Graphics::HoldFrame(kHeldMap, Graphics::NextScreen::Apart);
  Invoke(&PhaseSinglePlay::IvkShowLoadingPopup, kLoadingPopupDelay);
  const std::optional<Stage> stage = SelectedStage();
  if (!stage) return AbortLoading();
  if (!m_loader.LoadData(kSinglePlaySeed, stage->field, {this, &PhaseSinglePlay::OnResCallbackScene})) {
    Debug::LogError("Load Field Error");
    AbortLoading();
  }
}

void PhaseSinglePlay::OnResCallbackScene(const std::string& /*sceneName*/) { ChangeState(State::ReadyToStart); }

void PhaseSinglePlay::LoadMatch() {
  HideLoadingPopup();
  const std::optional<Stage> stage = SelectedStage();
  if (!stage) return AbortLoading();

  InGameManager& match = InGameManager::Required();
  if (match.Load(stage->data, stage->field)) return ChangeState(State::StartPlay);
  Debug::LogError("Load Field Error");
  match.Clear();
  AbortLoading();
}

void PhaseSinglePlay::StartPlay() {
  SoundManager::Instance().SetEvnBGMVolume(1);
  PhaseManager::Required().ChangePhase(Phase::Play);
  FieldManager::Required().ShowIntroCamera(Mode());
  Graphics::ReleaseFrame();
  OnPlayStarted();
}

// The map does not come up beside a popup that is still waiting for the stage to start.
void PhaseSinglePlay::AbortLoading() {
  Graphics::ReleaseFrame();
  HideLoadingPopup();
  m_loader.Clear();
  UIPopupPanelManager::CloseAll(false);
  ChangeState(State::StageEnter);
}

void PhaseSinglePlay::IvkShowLoadingPopup() {
  if (m_targetState < State::ReadyToStart) PopupUI::Instance().PlayTouchDefence(PopupUI::MANUAL);
}

void PhaseSinglePlay::HideLoadingPopup() {
  CancelInvoke(&PhaseSinglePlay::IvkShowLoadingPopup);
  PopupUI::Instance().StopTouchDefence(PopupUI::MANUAL);
}

void PhaseSinglePlay::onEndResult(CommonDefines::PhasePlayEndType command) {
  using Answer = CommonDefines::PhasePlayEndType;
  switch (command) {
    case Answer::RetryGame: return Retry();
    case Answer::NextStage:
      if (int& index = GlobalData::Instance().selected_stage_index; index < StageCount() - 1) ++index;
      return ChangeState(State::NextStageEnter);
    case Answer::ToSelectModePhase: return PhaseManager::Required().ChangePhase(Phase::SingleSelect);
    case Answer::Finish:
      return ChangeState(Mode() == CommonDefines::GameMode::Stage ? State::Finish : State::StageEnter);
    default: return ChangeState(State::StageEnter);
  }
}
