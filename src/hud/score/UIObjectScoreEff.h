#pragma once

#include <optional>

#include "hud/score/UIObjectOnOffEff.h"

class Label;

// The points of a hit, or the mark of an inner ten; in a shoot-off also its distance from the centre.
class UIObjectScoreEff : public UIObjectOnOffEff {
 public:
  void Activate(int score) override;
  void Activate(std::string_view clip, int score) override;
  // Shows the inner ten's mark.
  void Activate(std::string_view clip) override;
  void Activate(std::string_view clip, int score, uint16_t distance, bool isX10) override;
  void Clear() override;

 private:
  void ShowNumber(int score);
  void ShowInnerTen();
  void ShowDistance(std::optional<uint16_t> distance);
  void AnimEvent() {}

  OptionalRef<Label> labelScore;
  Ref<SceneObject> objScoreLabel;
  OptionalRef<SceneObject> objScoreX10;
  OptionalRef<Label> labelSubScore;
  OptionalRef<SceneObject> objSubScore;

  COMPONENT(UIObjectScoreEff, UIObjectOnOffEff, labelScore, objScoreLabel, objScoreX10, labelSubScore, objSubScore);
  MESSAGES(AnimEvent);
};
