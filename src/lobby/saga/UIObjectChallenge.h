#pragma once

#include "engine/scene/Component.h"
#include "lobby/saga/SagaGrades.h"

class Animation;
class Label;
class Sprite;

// A stage's button on the saga map: locked, cleared with its medal, or the one to play next.
class UIObjectChallenge final : public Component {
 public:
  // The stage last chosen, as a preference.
  static constexpr std::string_view kChosenStageKey = "cur_stage";

  // Shows the stage's start popup, or the level that it asks for.
  static void OpenStage(int stage, const SagaGrades& grades, const Delegate<void()>& actionStart);

  void Init();
  void SetDate(int stage, const SagaGrades& list_data);
  void SetLock(bool isLocked) { m_bButtonLock = isLocked; }
  void SetStartAction(Delegate<void()> actionStart) { m_actionStart = std::move(actionStart); }

  // A newly opened stage looks locked until its unlock clip calls OpenChallenge.
  void SetClear();
  void PlayClearAnimation();
  float GetAnimationTime() const;
  void OpenChallenge();

 private:
  void OnCreate() override;
  void OnDisable() override;

  bool IsHard() const;
  void ShowMedal();
  void ShowAsCurrent();
  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnChallenge;
  Ref<Sprite> sprChallengeIcon;
  Ref<Label> labelChallengeNum;
  Ref<SceneObject> objMedalIcon;
  Ref<Sprite> sprMedalIcon;
  Ref<SceneObject> objSelectEff;
  Ref<SceneObject> objPaticle;
  Ref<Animation> animClear;

  int m_index = 0;
  bool m_bButtonLock = false;
  SagaGrades m_list_data;
  Delegate<void()> m_actionStart;

  COMPONENT(UIObjectChallenge, Component, btnChallenge, sprChallengeIcon, labelChallengeNum, objMedalIcon, sprMedalIcon,
            objSelectEff, objPaticle, animClear);
  MESSAGES(OpenChallenge);
};
