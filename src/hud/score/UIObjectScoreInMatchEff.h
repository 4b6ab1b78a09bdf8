#pragma once

#include "hud/score/UIObjectOnOffEff.h"

class Label;

// A shoot-off hit's distance from the centre, without its points.
class UIObjectScoreInMatchEff final : public UIObjectOnOffEff {
 public:
  using UIObjectOnOffEff::Activate;
  void Activate(std::string_view clip, int score, uint16_t distance, bool isX10) override;
  void Clear() override;

 private:
  Ref<Label> labelDistance;

  COMPONENT(UIObjectScoreInMatchEff, UIObjectOnOffEff, labelDistance);
};
