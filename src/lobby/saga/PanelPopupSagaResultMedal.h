#pragma once

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

// Takes the events of the saga result's clip, and announces what a clear has unlocked.
class PanelPopupSagaResultMedal final : public Component {
 public:
  void SetGameResult(CommonDefines::ScoreGrade grade) { m_scoreGrade = grade; }
  // Shows the equipment that the stages cleared since `pre_level` have unlocked, if any.
  void Show();

 private:
  bool IsCleared() const { return m_scoreGrade != CommonDefines::ScoreGrade::None; }

  void PlaySoundClear();
  void ShowMedalTake();
  void ShowMedalLost();
  void ShowBrokenHeart();
  void ShowLevelup();
  void ShowMenu();

  Ref<SceneObject> objFailMessage;
  CommonDefines::ScoreGrade m_scoreGrade = CommonDefines::ScoreGrade::None;

  COMPONENT(PanelPopupSagaResultMedal, Component, objFailMessage);
  MESSAGES(SetGameResult, PlaySoundClear, ShowMedalTake, ShowMedalLost, ShowBrokenHeart, ShowLevelup, ShowMenu);
};
