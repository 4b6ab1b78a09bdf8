/*
 * Stands between the match and its HUD: Load prepares the panels for the play mode, Play shows
 * them, the other methods forward what happens, and Clear undoes it all. There are two receivers:
 * the mode panel in scriptGameUI, which stays null for a mode without one, and the UIEffectManager
 * hub, which Load attaches to the common panel. Both are tested before use, so a message with no
 * receiver is dropped.
 */
#include "play/match/InGameUI.h"

#include "base/PerRun.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/PanelInGameCommon.h"
#include "hud/common/UIEffectManager.h"
#include "hud/common/UIObjectPullCancel.h"
#include "hud/tutorial/PanelInGameTutorialNew.h"
#include "hud/versus/PanelInGamePvP.h"
#include "play/match/EventManager.h"
#include "play/match/IngameData.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using CommonDefines::PlayRules;

namespace {

// Compared with a squared length, which spares the square root: 1e-10 is 0.00001 squared, so a
// shorter change counts as none.
constexpr float kSameWindSquared = 1e-10f;

// Gives PerRun a distinct type to hold. PopupState returns the bits by reference, so callers
// change them in place.
struct InputLock {
  int bits = 0;
};

// The lesson is tested first and so wins over any rule_type. An empty name means no mode panel,
// and Load then leaves scriptGameUI null.
std::string_view ModePanelName(const IngameData& data) {
  if (data.tuto_type != CommonDefines::TutorialType::None) return "IngameTutorialNew";
  switch (data.rule_type) {
    case PlayRules::MatchPoints: return "InGamePvPSet";
    case PlayRules::Bingo: return "InGamePvPBingo";
    case PlayRules::Stage:
    case PlayRules::Saga: return "InGameStage";
    case PlayRules::ShootingRace: return "IngamePvpRush";
    case PlayRules::RandomMatch_Classic:
    case PlayRules::RandomMatch_Rush: return "IngamePvpRandom";
    default: return {};
  }
}

UIEffectManager* Hub() { return UIEffectManager::Instance(); }

void StartLesson(PanelInGameTutorialNew& lesson, CommonDefines::TutorialType type) {
  switch (type) {
    case CommonDefines::TutorialType::MultiTouch: return lesson.TutoMultiTouch();
    case CommonDefines::TutorialType::AimSensitivity: return lesson.TutoAimSensitivity();
    default: return lesson.TutoControl();
  }
}

}  // namespace

int& InGameUI::PopupState() { return PerRun<InputLock>().bits; }

PanelInGameCommon* InGameUI::ModePanel() const { return scriptGameUI; }

void InGameUI::Load(const IngameData& data, float checkRoundTime, bool applyExtraScoreVoice) {
  PopupUI& panels = PopupUI::Instance();
  scriptGameUICommon = panels.GetPanel("IngameCommon");
  // Needs the node of the common panel, so that panel has to be fetched first.
  UIEffectManager::LoadInstance(scriptGameUICommon->Node());
  IsValidDragging = false;
  TouchArea::Of(scriptGameUICommon->Node()).onPress = {
      this, [this](SceneObject&, bool pressed) { OnInputAreaPress(pressed); }};
  // Subscribed before the early return below, so the hub gets the wind even in a mode without a
  // panel.
  EventManager::SetChangeWind({this, &InGameUI::OnWindChange}, true);

  const std::string_view name = ModePanelName(data);
  scriptGameUI = name.empty() ? nullptr : panels.GetPanel<PanelInGameCommon>(name);
  if (!scriptGameUI) return;

  if (auto* lesson = dynamic_cast<PanelInGameTutorialNew*>(scriptGameUI.Get())) StartLesson(*lesson, data.tuto_type);
  if (data.tuto_type == CommonDefines::TutorialType::None) {
    const PlayRules rule = data.rule_type;
    if (rule == PlayRules::Bingo || rule == PlayRules::Stage || rule == PlayRules::Saga) scriptGameUI->SetRule(rule);
    scriptGameUI->SetNotiReset();
  }
  scriptGameUI->SetData(data.max_round, data.fire_per_turn, checkRoundTime, applyExtraScoreVoice);
}

void InGameUI::Play() {
  // The IsIn tests keep a second Play from popping up a panel that is already in; the profile data
  // is set again each time.
  if (scriptGameUICommon && !scriptGameUICommon->IsIn()) UIPopupPanelManager::PlayPopup(scriptGameUICommon);
  if (scriptGameUI) {
    if (!scriptGameUI->IsIn()) UIPopupPanelManager::PlayPopup(scriptGameUI);
    scriptGameUI->SetProfileData();
  }
  EventManager::ExecuteEvent_TimeoutWarning(CommonDefines::TimeoutWarningLevel::None);
}

void InGameUI::Clear() {
  EventManager::SetChangeWind({this, &InGameUI::OnWindChange}, false);
  PlayModeBGM(kStopMusic);
  IsValidDragging = false;
  m_bShowWindData = false;
  m_currWindPower = Vec3(0);

  // The member is emptied before Out runs, so anything that Out calls back into finds no panel
  // here, and a second Clear skips the block.
  if (UIPopupPanel* layer = std::exchange(scriptGameUICommon, nullptr)) {
    TouchArea::Of(layer->Node()).onPress = nullptr;
    layer->Out();
  }
  if (PanelInGameCommon* panel = std::exchange(scriptGameUI, nullptr)) {
    panel->ClearEvent();  // a panel that was never shown gets no OnOut to do it in
    panel->Out();
  }
  UIEffectManager::ClearInstance();
}

void InGameUI::Activate(const RoundInfo& roundInfo, const std::shared_ptr<Player>& nextPlayer) {
  if (scriptGameUI) scriptGameUI->ActivateData(roundInfo, nextPlayer);
}

void InGameUI::ReadyToShot() {
  if (Hub()) Hub()->ReadyToShot();
  if (scriptGameUI) scriptGameUI->ReadyToShot();
  // Opens the gate in OnWindChange. A wind that arrives earlier is neither shown nor stored, so it
  // cannot hide a later change.
  m_bShowWindData = true;
}

void InGameUI::UpdateTimer(float time, float rate, bool isTurn) {
  if (scriptGameUI) scriptGameUI->UpdateTime(time, rate, isTurn);
  if (Hub()) Hub()->UpdateTime(time, rate, isTurn);
}

// Any type other than kLastSetMusic stops the music that is playing; Clear relies on this.
void InGameUI::PlayModeBGM(int type) {
  SoundManager* sound = SoundManager::Instance_noneCreate();
  if (!sound) return;
  if (type == kLastSetMusic) {
    sound->PlayBGM(AttachedSoundData::BGM_LASTSET, 1);
  } else if (sound->IsPlayBGM()) {
    sound->StopBGM();
  }
}

void InGameUI::UpdateEnvs(int maxFireCount) {
  if (scriptGameUI) scriptGameUI->UpdateEnv(maxFireCount);
}

void InGameUI::ShowLastItem(Enum_ItemType type) {
  if (scriptGameUI) scriptGameUI->ShowLastItem(type);
}

void InGameUI::SetItemButtonClear() {
  if (scriptGameUI) scriptGameUI->SetItemButtonClear();
}

void InGameUI::SetArrowCount() {
  if (scriptGameUI) scriptGameUI->SetArrowCount();
}

void InGameUI::ChallengeStart() {
  if (scriptGameUI) scriptGameUI->PlayStageIntro();
}

void InGameUI::ShowScope(SceneObject* scope) {
  // Only a real scope resets the panel's play data, while the hub is also told of null.
  if (scope && scriptGameUI) scriptGameUI->ResetPlayData();
  if (Hub()) Hub()->ShowScope(scope);
}

bool InGameUI::CheckShootCancel() const { return Hub() && Hub()->BtnPullCancel()->IsCancelActivated(); }

void InGameUI::ResetAiming() {
  if (Hub()) Hub()->BtnPullCancel()->Clear();
}

void InGameUI::ReadyToShootGauge(Vec3 aimPos) {
  if (Hub()) Hub()->ReadyToShoot(aimPos);
}

// Null if the mode panel is missing, is of another kind or is not in; the emoticon is then
// dropped.
PanelInGamePvP* InGameUI::ShownVersusPanel() const {
  auto* panel = dynamic_cast<PanelInGamePvP*>(scriptGameUI.Get());
  return panel && panel->IsIn() ? panel : nullptr;
}

void InGameUI::PlayEmoticon(int64_t id, int emoticonValue) {
  if (emoticonValue < 0 || emoticonValue >= static_cast<int>(Enum_Emoticon::Max)) return;
  if (PanelInGamePvP* panel = ShownVersusPanel()) panel->PlayEmoticon(id, static_cast<Enum_Emoticon>(emoticonValue));
}

void InGameUI::PlayAIEmoticon(int emoticonValue) {
  // Turns away AIManager::kNoReaction, which is -1, and values from Max up, so the cast below
  // stays within the enum's range.
  if (emoticonValue < 0 || emoticonValue >= static_cast<int>(Enum_Emoticon::Max)) return;
  if (PanelInGamePvP* panel = ShownVersusPanel()) panel->PlayAIEmoticon(static_cast<Enum_Emoticon>(emoticonValue));
}

// During the flight the display keeps the wind that the arrow was shot in.
void InGameUI::OnWindChange(Vec3 wind) {
  // A step from (0.30, 0, 0) to (0.31, 0, 0) gives about 0.0001, above the limit, and is shown;
  // the same wind again gives 0 and is skipped.
  const Vec3 change = wind - m_currWindPower;
  if (!m_bShowWindData || glm::dot(change, change) < kSameWindSquared) return;
  m_currWindPower = wind;
  if (Hub()) Hub()->UpdateWind(wind);
}

void InGameUI::OnInputAreaPress(bool pressed) {
  IsValidDragging = pressed;
  if (scriptGameUI) scriptGameUI->SetInputed(pressed);
  if (Hub()) Hub()->SetPressUI(pressed);
}
