/*
 * Plays the effect for a score and then flies a picture of the number from that effect to the
 * destination. Each way to play goes through Prepare, which first settles a score still on its
 * way, and then sets m_transTargetScore, both the start of the flight and the sign that a landing
 * is owed. The flight begins when a clip calls OnEventUpdateScore, or at once where no clip will,
 * and its end reports through m_eventEnd.
 */
#include "hud/score/UIObjectScoreMoveEff.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "hud/score/ScoreTexts.h"
#include "hud/score/UIObjectScoreEff.h"

namespace {

using Argument = UIObjectScoreMoveEff::Argument;

constexpr float kFlightTime = 0.1f;  // on the wall clock, so that slow motion does not hold it up
constexpr float kLandingScale = 0.2f;
constexpr float kNowhere = 1e-5f;

int NumberOf(int score, Argument argument) { return argument == Argument::TimeOut ? 0 : score; }

int NumberOrTen(int score, Argument argument) {
  return argument == Argument::X10 ? ScoreTexts::kTen : NumberOf(score, argument);
}

}  // namespace

// Drops a score on its way without reporting its landing; Prepare adds the report itself when a
// new score takes over.
void UIObjectScoreMoveEff::Clear() {
  for (UIObjectOnOffEff* effect : scoreEff) effect->Clear();
  sprScoreEff->Node().SetActive(false);
  m_transTargetScore = nullptr;
  m_flight.Stop();
}

void UIObjectScoreMoveEff::Play(int score, Argument argument, Vec3 destination) {
  const int number = NumberOf(score, argument);
  Prepare(number, destination);
  if (argument == Argument::TimeOut) timeOutEff->Activate(0);
  if (UIObjectOnOffEff* effect = ChooseEffect(number)) effect->Activate(0);
}

void UIObjectScoreMoveEff::Play(int score, Argument argument, Vec3 destination, std::string_view clip) {
  const int number = NumberOf(score, argument);
  Prepare(number, destination);
  // Needed for a time-out too, since it sets where the flight starts; only the effect it returns
  // is replaced.
  UIObjectOnOffEff* effect = ChooseEffect(number);
  if (argument == Argument::TimeOut) effect = timeOutEff;
  if (effect) effect->Activate(clip);
}

void UIObjectScoreMoveEff::Play(int score, Argument argument, std::string_view clip, uint16_t distance) {
  const int number = NumberOf(score, argument);
  // With a zero destination OnEventUpdateScore returns early, so this score stays pending until
  // the next Prepare reports it or Clear drops it.
  Prepare(number, Vec3(0));
  if (argument == Argument::TimeOut) timeOutEff->Activate(0);
  if (UIObjectOnOffEff* effect = ChooseEffect(number))
    effect->Activate(clip, score, distance, argument == Argument::X10);
}

void UIObjectScoreMoveEff::PlayCombo(int score, int combo, Argument argument, Vec3 destination) {
  Prepare(NumberOrTen(score, argument), destination);
  // Has to follow Prepare, which would take a start set earlier for an unlanded score and report
  // it.
  m_transTargetScore = comboEff->Node();
  if (const auto title = ScoreTexts::ComboClip(combo)) {
    comboEff->Activate(*title, score);
  } else if (ScoreTexts::IsInnerTen(score, argument)) {
    comboEff->Activate(ScoreTexts::kInnerTenClip);
  }
}

void UIObjectScoreMoveEff::PlayCombo(int score, int combo, Argument argument, Vec3 destination, uint16_t distance) {
  Prepare(NumberOrTen(score, argument), destination);
  m_transTargetScore = comboEff->Node();
  const auto title = ScoreTexts::ComboClip(combo);
  if (title || ScoreTexts::IsInnerTen(score, argument)) {
    comboEff->Activate(title.value_or(ScoreTexts::kInnerTenClip), score, distance, argument == Argument::X10);
  }
}

void UIObjectScoreMoveEff::PlayNoEffect(int score, Argument argument, Vec3 destination) {
  const int number = NumberOrTen(score, argument);
  Prepare(number, destination);
  if (argument == Argument::TimeOut) timeOutEff->Activate(0);
  // With eleven effects, for 0 to 10, a 12 starts from the last. The cast turns a negative number
  // into a huge one, which ends up there too.
  const bool startsFromLast = argument == Argument::X10 || static_cast<size_t>(number) >= scoreEff.size();
  m_transTargetScore = (startsFromLast ? scoreEff.back() : scoreEff[number])->Node();
  OnEventUpdateScore();
}

void UIObjectScoreMoveEff::OnEventUpdateScore() {
  if (glm::length(m_targetPos) < kNowhere) return;
  // A second event during the flight starts it over instead of adding another landing.
  m_flight.Stop();
  m_flight = StartSequence(Move());
}

void UIObjectScoreMoveEff::Prepare(int number, Vec3 destination) {
  if (m_transTargetScore) {
    Clear();
    m_eventEnd();
  }
  m_targetPos = destination;
  // There are pictures up to ten; a higher score flies unseen.
  sprScoreEff->SetSpriteName(number <= ScoreTexts::kTen ? Format("IngameNum{0}", number) : "");
}

// Also makes it the start of the flight. An arrow that passes through several targets can score more than there are
// effects for: that number has none, and so no clip to send it off, and leaves at once.
UIObjectOnOffEff* UIObjectScoreMoveEff::ChooseEffect(int number) {
  if (static_cast<size_t>(number) < scoreEff.size()) {
    m_transTargetScore = scoreEff[number]->Node();
    return scoreEff[number];
  }
  m_transTargetScore = scoreEff.back()->Node();
  OnEventUpdateScore();
  return nullptr;
}

Sequence UIObjectScoreMoveEff::Move() {
  if (m_transTargetScore) {
    const Vec3 from = m_transTargetScore->Position();
    const float start = Time::RealNow();
    sprScoreEff->Node().SetActive(true);
    // Half way, at 0.05 seconds, t is 0.5 and the scale 0.6. The loop ends once t reaches 1,
    // without drawing that last step.
    for (float t = 0; t < 1; t = (Time::RealNow() - start) / kFlightTime) {
      transScoreEff->SetPosition(Math::Lerp(from, m_targetPos, t));
      transScoreEff->SetLocalScale({Vec2(Math::Lerp(1.f, kLandingScale, t)), transScoreEff->LocalScale().z});
      co_await NextFrame();
    }
  }
  sprScoreEff->Node().SetActive(false);
  // Emptied before the event, so that a handler which plays the next score does not make Prepare
  // report this landing again.
  m_transTargetScore = nullptr;
  m_eventEnd();
}
