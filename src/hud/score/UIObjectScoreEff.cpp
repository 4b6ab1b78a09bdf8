/*
 * Fills in a hit's number or its inner-ten mark, and the distance if there is one, before handing
 * over to the base class, which restarts the effect and hides it when the clip ends. Each Activate
 * sets both parts, so nothing of the hit before stays on screen.
 */
#include "hud/score/UIObjectScoreEff.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "hud/common/Replay.h"
#include "hud/score/ScoreTexts.h"

void UIObjectScoreEff::Activate(int score) {
  ShowNumber(score);
  ShowDistance(std::nullopt);
  Super::Activate(score);
}

void UIObjectScoreEff::Activate(std::string_view clip, int score) {
  ShowNumber(score);
  ShowDistance(std::nullopt);
  Super::Activate(clip, score);
}

void UIObjectScoreEff::Activate(std::string_view clip) {
  ShowInnerTen();
  ShowDistance(std::nullopt);
  Super::Activate(clip);
}

void UIObjectScoreEff::Activate(std::string_view clip, int score, uint16_t distance, bool isX10) {
  isX10 ? ShowInnerTen() : ShowNumber(score);
  ShowDistance(distance);
  Super::Activate(clip, score, distance, isX10);
}

void UIObjectScoreEff::Clear() {
  objScoreLabel->SetActive(false);
  if (objScoreX10) objScoreX10->SetActive(false);
  ShowDistance(std::nullopt);
  Super::Clear();
}

void UIObjectScoreEff::ShowNumber(int score) {
  objScoreLabel->SetActive(true);
  if (objScoreX10) objScoreX10->SetActive(false);
  if (labelScore) labelScore->SetText(ToText(score));
}

void UIObjectScoreEff::ShowInnerTen() {
  // An effect without a mark of its own shows an inner ten as the plain number.
  if (!objScoreX10) return ShowNumber(ScoreTexts::kTen);
  objScoreLabel->SetActive(false);
  objScoreX10->SetActive(true);
}

void UIObjectScoreEff::ShowDistance(std::optional<uint16_t> distance) {
  // A distance of 0 is still shown; only an absent one empties the text.
  if (labelSubScore) labelSubScore->SetText(distance ? ScoreTexts::ShootoffDistance(*distance) : "");
  if (!objSubScore) return;
  distance ? Replay(*objSubScore) : objSubScore->SetActive(false);
}
