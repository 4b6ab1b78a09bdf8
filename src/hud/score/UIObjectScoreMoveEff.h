#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class Sprite;
class UIObjectOnOffEff;
class UIObjectScoreEff;

// Shows a score and then flies it to the board. A new score cuts the flight before it short, so the board hears of
// exactly one landing for each. Destinations are world positions; zero means no flight.
class UIObjectScoreMoveEff final : public Component {
 public:
  using Argument = CommonDefines::ScoreUpdateArgument;

  void Init(Delegate<void()> onLanded) { m_eventEnd = std::move(onLanded); }
  void Clear();

  void Play(int score, Argument argument, Vec3 destination);
  void Play(int score, Argument argument, Vec3 destination, std::string_view clip);
  void Play(int score, Argument argument, std::string_view clip, uint16_t distance);
  void PlayCombo(int score, int combo, Argument argument, Vec3 destination);
  void PlayCombo(int score, int combo, Argument argument, Vec3 destination, uint16_t distance);
  void PlayNoEffect(int score, Argument argument, Vec3 destination);

  // The effect's clip calls this at the moment when the number should leave.
  void OnEventUpdateScore();

 private:
  void Prepare(int number, Vec3 destination);
  UIObjectOnOffEff* ChooseEffect(int number);
  Sequence Move();

  Ref<Sprite> sprScoreEff;
  Ref<SceneObject> transScoreEff;
  std::vector<Ref<UIObjectOnOffEff>> scoreEff;  // by score
  Ref<UIObjectOnOffEff> timeOutEff;
  Ref<UIObjectScoreEff> comboEff;

  Ref<SceneObject> m_transTargetScore;  // where the flight starts; set while a score is on its way
  Vec3 m_targetPos{0};
  Delegate<void()> m_eventEnd;
  SequenceHandle m_flight;

  COMPONENT(UIObjectScoreMoveEff, Component, sprScoreEff, transScoreEff, scoreEff, timeOutEff, comboEff);
  MESSAGES(OnEventUpdateScore);
};
