/*
 * Runs the shooting lessons as a state machine of steps. A Tuto method starts a lesson through
 * SetType, which also fixes where a failure returns to and where the lesson ends. From then on the
 * handlers for pulls, touches, shots, scores and clicks look at m_stepType and move on through
 * ChangeStep, which swaps the instruction on screen. Shoot locks the input, OnUpdateScore stores
 * the score, and ReadyToShot judges it. The lock is one bit of the popup state shared with
 * InGameUI, and steps in which the player is to draw clear it on entry.
 */
#include "hud/tutorial/PanelInGameTutorialNew.h"

#include <span>
#include <stdexcept>

#include "base/Random.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/AccountManager.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "hud/common/UIEffectManager.h"
#include "hud/common/UIObjectPullCancel.h"
#include "hud/score/UIObjectScoreEff.h"
#include "hud/tutorial/UIObjectAimSensitivity.h"
#include "online/session/SessionManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/match/ScoreUpdateData.h"
#include "play/match/WindManager.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShooterManager.h"
#include "shell/animation/AniUtility.h"
#include "shell/sound/SoundManager.h"

namespace {

using Step = PanelInGameTutorialNew::StepType;
using Analytics = LogManager::eEventType;
using Sound = AttachedSoundData;

// Both sides must mean the same bit, or the lock set here would not be the one InGameUI knows.
static_assert(PanelInGameTutorialNew::TOUCH_DEFENSE_VALUE == InGameUI::kTutorialLock);

constexpr float kAimCheckInterval = 0.1f;
constexpr float kTouchCheckInterval = 0.01f;
constexpr float kWindLessonEndDelay = 1;
constexpr float kMarkAboveFinger = 100;  // panel units, so that the finger does not hide its mark
const Vec3 kWindDirection{-1, 0, 0};

// A lesson's step goes out as a tutorial event named by its text.
void SendLesson(const char* text) { LogManager::SendLog(Analytics::Tutorial, text); }

// A touch that has only just begun is not a press yet; it counts once the finger moves or rests.
bool IsTouchPress(const Touch& touch) {
  return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
}
bool IsTouchRelease(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsDrawCancelled() {
  // With no in-game UI, no draw counts as cancelled.
  const InGameUI* host = InGameUI::Instance_noneCreate();
  return host && host->CheckShootCancel();
}

void SetWind(Vec3 wind) { WindManager::Instance().SetWind(wind, 1); }

}  // namespace

void PanelInGameTutorialNew::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : objComplets) TouchArea::Of(*button).onClick = {this, &Self::OnClickComplete};
  scriptAimSensitivityTutorial->SetAction({this, &Self::SetAimSensitivity});
  scriptAimSensitivityTutorial->SetAimSensitivity(true);
  TouchArea::Of(*objWindTuto).onClick = {this, &Self::OnClickWindTuto};
}

void PanelInGameTutorialNew::Validate() const {
  Super::Validate();
  // A step's number is its index in objSteps, and ChangeStep reads the list without a range check
  // when it looks for a clip.
  if (objSteps.size() != static_cast<size_t>(StepType::Total))
    throw std::invalid_argument("objSteps needs one object for each step");
  // OnWindLessonShot lights one mark for each hit.
  if (objWindTutoSubSteps.size() < kWindLessonHits)
    throw std::invalid_argument("objWindTutoSubSteps needs a mark a hit");
}

void PanelInGameTutorialNew::OnEnable() {
  Super::OnEnable();
  // OnDisable makes the same two calls with false, so a handler added here has to be added there
  // too.
  EventManager::SetPullCompleteEvent({this, &Self::OnBowPullComplete}, true);
  EventManager::SetForceTouch({this, &Self::OnPullCancel}, true);
}

void PanelInGameTutorialNew::OnDisable() {
  Super::OnDisable();
  EventManager::SetPullCompleteEvent({this, &Self::OnBowPullComplete}, false);
  EventManager::SetForceTouch({this, &Self::OnPullCancel}, false);
}

void PanelInGameTutorialNew::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Kept as it was when the panel opened, for OnClickComplete to tell a replay from a first run.
  m_currentTutorialStep = AccountManager::Instance().CurrentTutorialStep;
}

void PanelInGameTutorialNew::OnOut() {
  LogManager::SendLog(Analytics::Deploy_15);
  Super::OnOut();
}

void PanelInGameTutorialNew::TutoControl() {
  m_isControlTuto = true;
  LogManager::SendLog(Analytics::Tutorial_enter);
  SetType(Step::Step1_1, Step::Step1_1, Step::Step1_Complete);
}

void PanelInGameTutorialNew::TutoMultiTouch() {
  m_isControlTuto = false;
  SetType(Step::Step4_1, Step::Step4_1, Step::Step4_Complete);
}

void PanelInGameTutorialNew::TutoAimSensitivity() {
  scriptAimSensitivityTutorial->SetAction({this, &Self::SetAimSensitivity});
  scriptAimSensitivityTutorial->SetAimSensitivity(true);
  SetType(Step::Step5_1, Step::Step5_1, Step::Step5_Complete);
}

void PanelInGameTutorialNew::SetType(StepType toType, StepType retryType, StepType completeType) {
  // The lesson's limits come before the step, because entering a completing step can chain into
  // the next lesson, whose own limits must then stand.
  ResetLesson(retryType, completeType);
  ChangeStep(toType);
}

void PanelInGameTutorialNew::ResetLesson(StepType retryType, StepType completeType) {
  m_retryStepType = retryType;
  m_forceCompleteStepType = completeType;
  // Each lesson starts with its full allowance of failures; a retry within the lesson does not
  // restore it.
  m_multiTouchFailCount = 0;
}

void PanelInGameTutorialNew::SetData(int maxRound, int maxFire, float checkRoundTime, bool applyExtraScoreVoice) {
  Super::SetData(maxRound, maxFire, checkRoundTime, applyExtraScoreVoice);
  ConnectEffects();
  SetCheckRoundTime(checkRoundTime);
}

void PanelInGameTutorialNew::PlayStart() {
  // Until this is set, the aim check does nothing.
  m_activatedShooter = ShooterManager::Required().GetShooter(UserManager::LocalPlayer());
}

void PanelInGameTutorialNew::Clear() {
  Super::Clear();
  for (SceneObject* step : objSteps) step->SetActive(false);
  for (SceneObject* mark : objWindTutoSubSteps) mark->SetActive(false);
  // Timers left running could still change the step after the panel has been cleared.
  CancelInvoke(&Self::IvkCheckAimScore);
  CancelInvoke(&Self::IvkTouchCheck);
  CancelInvoke(&Self::IvkDelayEvent);
  m_activatedShooter = nullptr;
  // Drops the whole popup state, not just this panel's bit as HoldInput does.
  InGameUI::PopupState() = 0;
  m_subStepCount = 0;
  m_score = 0;
  // No finger has been noted yet.
  m_multiTouchFirstId = -1;
  HideFingerMarks();
}

// Steps

void PanelInGameTutorialNew::ChangeStep(StepType type, bool applyCallbackDelay) {
  // ShowStep works on m_stepType, so the old instruction must be hidden before the field changes.
  ShowStep(false);
  m_stepType = type;
  ShowStep(true);

  // IvkDelayEvent follows when the step's clip ends. With no clip it runs at once, inside this
  // call, and may already have moved m_stepType on; the lines below therefore use the type passed
  // in.
  if (applyCallbackDelay) {
    Animation* animation = objSteps[static_cast<size_t>(type)]->GetComponent<Animation>();
    if (animation && animation->DefaultClip()) {
      Invoke(&Self::IvkDelayEvent, animation->DefaultClip()->length);
    } else {
      Debug::Log("Not exist cs Animation ");
      IvkDelayEvent();
    }
  }
  SendStepLogs(type);
  EnterStep(type);
}

void PanelInGameTutorialNew::ShowStep(bool isShown) {
  const auto index = static_cast<size_t>(m_stepType);
  // A value past the list, such as Total, is passed over.
  if (index < objSteps.size()) objSteps[index]->SetActive(isShown);
}

// A step entered again after a failure sends its events again.
void PanelInGameTutorialNew::SendStepLogs(StepType type) const {
  switch (type) {
    case Step::Step1_1: SendLesson("Tutorial_Text_1"); return SendLesson("Tutorial_Text_2");
    case Step::Step1_2: return SendLesson("Tutorial_Text_3");
    case Step::Step3_2: return SendLesson("Tutorial_Text_5");
    case Step::Step4_Complete: return SendLesson("Tutorial_Text_7");
    default: return;
  }
}

void PanelInGameTutorialNew::EnterStep(StepType type) {
  // The first switch sets up sound and input for the step. The second may call ChangeStep again,
  // so it has to be the last thing done here.
  SoundManager& sound = SoundManager::Instance();
  switch (type) {
    case Step::Step1_1:
    case Step::Step2_1:
    case Step::Step5_1:
      HoldInput(false);
      sound.PlaySE(Sound::SE_BINGOBOARD);
      break;
    case Step::Step3_1: sound.PlaySE(Sound::SE_BINGOBOARD); break;
    case Step::Step3_2: HoldInput(false); break;
    case Step::Step4_1:
      HoldInput(false);
      sound.PlaySE(Sound::SE_BINGOBOARD);
      HideFingerMarks();
      break;
    case Step::Step4_4: HideFingerMarks(); break;
    case Step::Step4_Complete:
      sound.PlaySE(Sound::SE_FINISH);
      sound.PlaySE(Sound::SE_ClapBig);
      break;
    default: break;
  }

  // Lessons 1 and 2 lead straight into lesson 3, and lesson 3 into lesson 4. Their completing
  // steps are shown and hidden again within the one call, while Step4_Complete and Step5_Complete
  // stay and wait for a click.
  switch (type) {
    case Step::Step1_Complete:
    case Step::Step2_Complete:
      m_shotCount = 0;
      if (type == Step::Step2_Complete) m_windTutoCount = 0;
      ResetLesson(Step::Step3_1, Step::Step3_Complete);
      return ChangeStep(Step::Step3_1);
    case Step::Step3_Complete:
      m_shotCount = 0;
      ResetLesson(Step::Step4_1, Step::Step4_Complete);
      return ChangeStep(Step::Step4_1);
    case Step::Step4_Complete:
    case Step::Step5_Complete: m_shotCount = 0; return;
    default: return;
  }
}

void PanelInGameTutorialNew::HoldInput(bool isHeld) {
  int& holds = InGameUI::PopupState();
  // Touches only its own bit, so other holds survive. If the lock were 4, a state of 3 would
  // become 7 and then 3 again.
  holds = isHeld ? holds | TOUCH_DEFENSE_VALUE : holds & ~TOUCH_DEFENSE_VALUE;
}

// The player's hands

void PanelInGameTutorialNew::OnBowPullComplete() {
  switch (m_stepType) {
    case Step::Step1_1:
      SendLesson("Deploy_1");
      ChangeStep(Step::Step1_2);
      // A retry passes here again, and without the cancel a second check could run beside the
      // first.
      CancelInvoke(&Self::IvkCheckAimScore);
      InvokeRepeating(&Self::IvkCheckAimScore, 0, kAimCheckInterval);
      if (UIEffectManager* hub = UIEffectManager::Instance()) hub->BtnPullCancel()->Clear();
      return;
    case Step::Step2_1: return ChangeStep(Step::Step2_2);
    // The count is still 0 while the lesson's first arrow is being drawn.
    case Step::Step3_2: return SendLesson(m_shotCount == 0 ? "Deploy_6" : "Deploy_8");
    case Step::Step4_1:
      ChangeStep(Step::Step4_2);
      CancelInvoke(&Self::IvkTouchCheck);
      InvokeRepeating(&Self::IvkTouchCheck, 0, kTouchCheckInterval);
      return;
    default: return;
  }
}

void PanelInGameTutorialNew::IvkCheckAimScore() {
  if (!m_activatedShooter) return;
  // Simulates the shot while the player aims, and swaps between Step1_2 and Step1_3 as the aim
  // finds or leaves the target. The two tests need opposite results, so one call makes one change
  // at most.
  const bool isOnTarget = m_activatedShooter->GetShootScoreSimulation() > 0;
  if (m_stepType == Step::Step1_2 && isOnTarget) ChangeStep(Step::Step1_3);
  if (m_stepType == Step::Step1_3 && !isOnTarget) ChangeStep(Step::Step1_2);
}

void PanelInGameTutorialNew::SetInputed(bool pressed) {
  // Only letting go matters. A cancelled draw is a failure in lessons 1 and 4 but the very goal of
  // lesson 2.
  if (pressed) return;
  switch (m_stepType) {
    case Step::Step1_2:
    case Step::Step1_3:
      if (IsDrawCancelled()) MultiTouchTutorialFail();
      return;
    case Step::Step2_2: return CancelTutorialCheck();
    case Step::Step4_2:
    case Step::Step4_3:
    case Step::Step4_4:
      if (IsDrawCancelled()) MultiTouchTutorialFail();
      return HideFingerMarks();
    default: return;
  }
}

void PanelInGameTutorialNew::OnPullCancel(float /*forceRate*/) {
  // The cancel may be noticed here or in SetInputed. Whichever comes first leaves Step2_2, so the
  // other finds nothing to do.
  if (m_stepType == Step::Step2_2) CancelTutorialCheck();
}

void PanelInGameTutorialNew::CancelTutorialCheck() {
  if (!IsDrawCancelled()) return;
  ChangeStep(Step::Step2_3, true);
  // The lock outlasts this step: Step2_3 leads to Step3_1, which does not clear it, and Step3_2
  // does once the player has clicked.
  HoldInput(true);
}

void PanelInGameTutorialNew::Shoot(bool /*isMine*/) {
  CancelInvoke(&Self::IvkCheckAimScore);
  // Stops a second draw while the arrow is judged; the next step or OnWindLessonShot clears it.
  HoldInput(true);
  switch (m_stepType) {
    case Step::Step1_2:
      SendLesson("Deploy_2");
      SendLesson("Deploy_4");
      break;
    case Step::Step1_3:
      SendLesson("Deploy_2");
      SendLesson("Deploy_3");
      break;
    case Step::Step3_2:
      if (m_shotCount < kWindLessonHits) SendLesson(m_shotCount == 0 ? "Deploy_7" : "Deploy_9");
      break;
    default: break;
  }
  // Raised only after the events have gone out, so the wind lesson's first arrow still reads 0 and
  // sends Deploy_7, and the second sends Deploy_9.
  ++m_shotCount;
  // Hides the instruction during the flight. Step3_2 is not listed, so the wind lesson keeps its
  // own on screen.
  switch (m_stepType) {
    case Step::Step1_1:
    case Step::Step1_2:
    case Step::Step1_3:
    case Step::Step2_2:
    case Step::Step4_2:
    case Step::Step4_3:
    case Step::Step4_4:
    case Step::Step5_1: return ShowStep(false);
    default: return;
  }
}

void PanelInGameTutorialNew::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player,
                                           const ScoreUpdateData* data) {
  Super::OnUpdateScore(info, player, data);
  if (!data) return;
  // A hit needs both a target and a positive score.
  const bool isHit = data->target_obj && data->score > 0;
  if (isHit) {
    scriptEffScore->Activate(data->score);
  } else {
    scriptEffMiss->Activate(0);
  }
  m_score = data->score;
  PlayScoreSound(data, Random::Range(0, kVoiceRolls));

  if (m_stepType == Step::Step3_2 && isHit) SendLesson("Deploy_10");
  if (m_stepType == Step::Step3_2 && !isHit) {
    SendLesson("Deploy_11");
    SendLesson("Tutorial_Text_6");
  }
  if (m_stepType == Step::Step1_2 && !isHit) SendLesson("Tutorial_Text4");
}

void PanelInGameTutorialNew::ReadyToShot() {
  // Calms the air for every step. It must stay ahead of the switch, since the wind lesson sets its
  // next wind in there.
  SetWind(Vec3(0));
  switch (m_stepType) {
    case Step::Step1_2:
    case Step::Step1_3:
      if (m_score < 1) return MultiTouchTutorialFail();
      CancelInvoke(&Self::IvkCheckAimScore);
      return ChangeStep(Step::Step1_Complete);
    // These shots fail whatever they score: lesson 2 wants the draw cancelled, and lesson 4 wants
    // the first finger lifted before the shot, which is Step4_4.
    case Step::Step2_2:
    case Step::Step4_2:
    case Step::Step4_3: return MultiTouchTutorialFail();
    case Step::Step3_2: return OnWindLessonShot();
    case Step::Step4_4:
      if (m_score <= 0) return MultiTouchTutorialFail();
      // Without the server the lesson starts over, and asks again at its end.
      return ChangeStep(TutorialManager::Instance().TryNextTutorialStep() ? Step::Step4_Complete : m_retryStepType);
    case Step::Step5_1: return ChangeStep(Step::Step5_1);
    default: return;
  }
}

void PanelInGameTutorialNew::OnWindLessonShot() {
  // The first hit frees the bow for another arrow. A later hit keeps it locked until IvkDelayEvent
  // closes the lesson a second later. A miss just frees the bow.
  if (m_score > 0) {
    if (m_subStepCount < std::ssize(objWindTutoSubSteps)) objWindTutoSubSteps[m_subStepCount]->SetActive(true);
    if (m_subStepCount == 0) {
      SoundManager::Instance().PlaySE(Sound::SE_MISSION_SILVER);
      HoldInput(false);
    } else {
      SoundManager::Instance().PlaySE(Sound::SE_MISSION_GOLD);
      Invoke(&Self::IvkDelayEvent, kWindLessonEndDelay);
    }
    ++m_subStepCount;
  } else {
    HoldInput(false);
  }
  // Checked after the count has risen, so the hit that completes the lesson leaves the air calm.
  // Otherwise a new wind replaces the one ReadyToShot has just cleared.
  if (m_subStepCount < kWindLessonHits) CalcWind();
}

void PanelInGameTutorialNew::IvkDelayEvent() {
  // Two delays end here, the clip of Step2_3 and the pause after the wind lesson, and the current
  // step tells them apart.
  switch (m_stepType) {
    case Step::Step2_3: return ChangeStep(Step::Step2_Complete);
    case Step::Step3_2:
      if (TutorialManager::Instance().TryNextTutorialStep()) {
        m_isControlTuto = false;
        // Success passes over lesson 4 and goes straight to its closing step.
        return ChangeStep(Step::Step4_Complete);
      }
      // The step was not stored: the last hit does not count, and the next one asks again.
      m_subStepCount = 1;
      // Mark 0 stays lit to match the count of 1.
      for (size_t mark = 1; mark < objWindTutoSubSteps.size(); ++mark) objWindTutoSubSteps[mark]->SetActive(false);
      HoldInput(false);
      return CalcWind();
    case Step::Step5_1: return ChangeStep(Step::Step5_Complete);
    default: return;
  }
}

void PanelInGameTutorialNew::MultiTouchTutorialFail() {
  // Lessons 1, 2 and 4 share this count. If the limit were 3, failures one to three would retry
  // and the fourth would try to finish the lesson; should that not succeed, each further failure
  // tries again.
  ++m_multiTouchFailCount;
  if (m_multiTouchFailCount <= IGNORE_MULTI_TOUCH_FAIL_COUNT) return ChangeStep(m_retryStepType);
  // Without the server the player tries again rather than wait behind a hidden instruction.
  ChangeStep(TutorialManager::Instance().TryNextTutorialStep() ? m_forceCompleteStepType : m_retryStepType);
}

void PanelInGameTutorialNew::CalcWind() {
  const TutorialManager& tutorial = TutorialManager::Instance();
  // Only the first wind has the first strength. The count rises with every wind set, after a miss
  // as well as a hit, so all later ones use the second.
  const float power = m_windTutoCount == 0 ? tutorial.GetTutorialWindPower() : tutorial.GetTutorialWindPower2();
  SetWind(kWindDirection * power);
  ++m_windTutoCount;
  if (UIEffectManager* hub = UIEffectManager::Instance()) hub->SetWindEffects(true);
}

// Buttons

void PanelInGameTutorialNew::OnClickWindTuto(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Entering Step3_2 also unlocks the bow, which stayed locked while the explanation was up.
  ChangeStep(Step::Step3_2);
  EventManager::ExecuteEvent_RoundStart(RoundInfo{.set_count = 1});
  CalcWind();
}

void PanelInGameTutorialNew::OnClickComplete(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  switch (m_stepType) {
    case Step::Step1_Complete:
    case Step::Step2_Complete: return ChangeStep(Step::Step3_1);
    case Step::Step3_Complete: return ChangeStep(Step::Step4_1);
    case Step::Step4_Complete: {
      // A replay, or one after the offline choice, whose step is never stored, goes on to the saga.
      const bool isReplay =
          m_currentTutorialStep == 1 || GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline;
      return PhaseManager::Required().ChangePhase(isReplay ? CommonDefines::Phase::Saga
                                                           : CommonDefines::Phase::SingleSelect);
    }
    case Step::Step5_Complete:
      HoldInput(false);
      // The tutorial is completed with or without a connection. Only leaving the match depends on
      // it; otherwise the player is asked to reconnect.
      TutorialManager::Instance().CompleteTutorial(TutorialManager::Type::Init);
      if (SessionManager::Instance().IsConnected()) return InGameManager::Required().ExitInGame(false);
      return BasePhase::ProcessError(Localization::Get("Ravelin"), Localization::Get("MessageBox_TryReconnection"));
    default: return;
  }
}

void PanelInGameTutorialNew::IvkTutoEnd() {
  TutorialManager::Instance().CompleteTutorial(TutorialManager::Type::Init);
  // The tutorial is completed even if no match is left to leave.
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->ExitInGame(false);
}

// Fingers of the multi-touch lesson

void PanelInGameTutorialNew::IvkTouchCheck() {
  const std::span<const Touch> touches = Input::Touches();
  // A finger that is down alone is noted as the first. Once a second joins it and neither is
  // lifting, Step4_3 begins and MultiTouchUI takes over.
  if (touches.size() >= 2) {
    if (m_stepType == Step::Step4_3) return MultiTouchUI();
    const bool areBothDown = !IsTouchRelease(touches[0]) && !IsTouchRelease(touches[1]);
    if (m_stepType == Step::Step4_2 && areBothDown) ChangeStep(Step::Step4_3);
  } else if (touches.size() == 1) {
    m_multiTouchFirstId = touches[0].fingerId;
    if (m_stepType == Step::Step4_2) UiToTouchPos(*objHold, touches[0].position);
  }
}

void PanelInGameTutorialNew::MultiTouchUI() {
  const std::span<const Touch> touches = Input::Touches();
  // IvkTouchCheck calls this only with two touches or more, which first(2) relies on.
  for (const Touch& touch : touches.first(2)) {
    const bool isFirst = touch.fingerId == m_multiTouchFirstId;
    // The first finger now carries the release mark and the second the hold mark, whereas a lone
    // finger in Step4_2 carries the hold mark.
    if (IsTouchPress(touch)) UiToTouchPos(isFirst ? *objRelease : *objHold, touch.position);
    if (!IsTouchRelease(touch)) continue;
    // Lifting the first finger is what the lesson asks for, so the polling ends. Lifting the other
    // goes back to Step4_2, with the polling still on to catch a new second finger.
    if (isFirst) {
      CancelInvoke(&Self::IvkTouchCheck);
      return ChangeStep(Step::Step4_4);
    }
    return ChangeStep(Step::Step4_2);
  }
}

void PanelInGameTutorialNew::UiToTouchPos(SceneObject& mark, Vec2 screenPosition) {
  mark.SetActive(true);
  // The mark goes to the finger in world space first and is then raised in panel units; in the
  // other order SetPosition would undo the raise.
  if (Camera* camera = GetUICam()) mark.SetPosition(camera->ScreenToWorld(Vec3(screenPosition, 0)));
  const Vec3 local = mark.LocalPosition();
  mark.SetLocalPosition({local.x, local.y + kMarkAboveFinger, local.z});
}

void PanelInGameTutorialNew::HideFingerMarks() {
  objHold->SetActive(false);
  objRelease->SetActive(false);
}
